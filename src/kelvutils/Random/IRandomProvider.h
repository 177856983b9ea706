#pragma once
#include <glm/vec2.hpp>

namespace KelvUtils::RandomProvider {

// An exchangeable source of random numbers.
class IRandomProvider {
public:
    virtual ~IRandomProvider() = default;
    // A float between 0 and 1 (whether 1 is possible depends on the provider).
    virtual float Value() = 0;
    // An integer in [min, max).
    virtual int Range(int min, int max) = 0;
    // A float between min and max.
    virtual float Range(float min, float max) = 0;
    virtual glm::vec2 GetNormalizedVector2() = 0;
};

} // namespace KelvUtils::RandomProvider

#pragma once
#include <cstdint>
#include <random>

#include "kelvutils/Random/IRandomProvider.h"

namespace KelvUtils::RandomProvider::Impl {

// Its own generator, seeded from the clock (or a given seed). Not for sharing between threads.
//   Value: [0, 1), 1 never comes.
//   Range(int): [min, max); min == max answers min; min > max throws std::invalid_argument.
//   Range(float): (max - min) * Value() + min, below max when max > min.
//   GetNormalizedVector2: a direction of length 1, uniform over the angle.
class SystemRandomProvider final : public IRandomProvider {
public:
    SystemRandomProvider();
    explicit SystemRandomProvider(std::uint64_t seed) : _random(seed) {}

    float Value() override;
    int Range(int min, int max) override;
    float Range(float min, float max) override;
    glm::vec2 GetNormalizedVector2() override;

private:
    std::mt19937_64 _random;
};

} // namespace KelvUtils::RandomProvider::Impl

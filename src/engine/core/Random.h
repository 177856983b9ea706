#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <random>

namespace engine {

// The engine's seedable generator. Owned by the application and handed to its users; the same
// seed gives the same sequence on every platform (mt19937, own conversions).
class Random {
public:
    explicit Random(uint32_t seed = 5489u) : _engine(seed) {}
    void SetSeed(uint32_t seed) { _engine.seed(seed); }

    // In [min, maxExclusive); answers min when the range is empty.
    int Range(int min, int maxExclusive);
    // In [min, max], both ends possible; the arguments may come in either order.
    float Range(float min, float max);
    // In [0, 1], both ends possible.
    float Value();
    // A point with length at most 1, uniformly distributed over the disc.
    glm::vec2 InsideUnitCircle();

private:
    std::mt19937 _engine;
};

} // namespace engine

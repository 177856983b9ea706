#include "engine/core/Random.h"

#include <cmath>

namespace engine {

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t(1) << 32) - ((uint64_t(1) << 32) % span);
    uint64_t draw;
    do draw = _engine();
    while (draw >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    // 24 bits over [0, 2^24 - 1] divided by 2^24 - 1: both 0 and 1 are reachable.
    return static_cast<float>(_engine() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float v = Value();
    float r = min + (max - min) * v;
    // Guard against rounding past an end.
    if (v == 1.0f) r = max;
    return r;
}

glm::vec2 Random::InsideUnitCircle() {
    while (true) {
        const glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

} // namespace engine

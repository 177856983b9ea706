/*
 * Turns clamped linear progress into eased progress by a closed formula per ease; OutQuad at 0.5
 * gives 0.75.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <stdexcept>

namespace engine::tween {

float Evaluate(EEase ease, float t) {
    if (t <= 0.0f) t = 0.0f;
    if (t >= 1.0f) t = 1.0f;
    switch (ease) {
    case EEase::Linear: return t;
    case EEase::OutQuad: return -t * (t - 2.0f);
    case EEase::OutElastic: {
        // At 1 the formula would give about 1.0005, so the ends are returned exactly. At 0.15 it
        // gives about 1.354.
        if (t == 0.0f || t == 1.0f) return t;
        constexpr float period = 0.3f;
        constexpr float shift = period / 4.0f;
        constexpr float twoPi = 6.28318530718f;
        return std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * twoPi / period) + 1.0f;
    }
    }
    throw std::out_of_range("EEase: value out of range");
}

} // namespace engine::tween

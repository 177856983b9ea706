#pragma once

namespace engine::tween {

// How a tween's progress maps to its value. OutQuad is the default of every tween.
enum class EEase { Linear, OutQuad, OutElastic };

// The eased value of t in [0, 1] (clamped); 0 at 0 and 1 at 1. OutElastic overshoots 1 on the
// way (amplitude 1, period 0.3). Throws std::out_of_range for an unknown ease.
float Evaluate(EEase ease, float t);

} // namespace engine::tween

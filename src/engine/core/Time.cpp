/*
 * Turns the length of each frame into scaled and unscaled time; the setters reject bad values
 * before storing them, so Advance can use both fields unchecked.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) throw std::invalid_argument("Time: time scale must be finite and not negative");
    _timeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) throw std::invalid_argument("Time: maximum delta time must be positive");
    _maximumDeltaTime = seconds;
}

void Time::Advance(double unscaledSeconds) {
    // NaN and infinity count as 0 too.
    if (!std::isfinite(unscaledSeconds) || unscaledSeconds < 0.0) unscaledSeconds = 0.0;
    // With the defaults, a 5 s frame counts as 1/3 s.
    unscaledSeconds = std::min(unscaledSeconds, static_cast<double>(_maximumDeltaTime));
    _unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    _deltaTime = static_cast<float>(unscaledSeconds * _timeScale);
    _unscaledTime += unscaledSeconds;
    _time += unscaledSeconds * _timeScale;
    ++_frameCount;
}

} // namespace engine

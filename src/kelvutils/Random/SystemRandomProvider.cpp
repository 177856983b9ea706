/*
 * Draws from one 64-bit generator; the float Range and the direction go through Value, so they
 * share its 24-bit steps and advance the same state.
 */
#include "kelvutils/Random/SystemRandomProvider.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace KelvUtils::RandomProvider::Impl {

SystemRandomProvider::SystemRandomProvider()
    : _random(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
              static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}

float SystemRandomProvider::Value() {
    // 24 random bits scaled by 2^-24: exact in a float and always below 1 (a double in [0, 1)
    // rounded to float could reach 1).
    return static_cast<float>(_random() >> 40) * (1.0f / 16777216.0f);
}

int SystemRandomProvider::Range(int min, int max) {
    if (min > max) throw std::invalid_argument("Range: min is greater than max");
    // Answers without a draw, and keeps the distribution below from getting an upper bound under
    // its lower one.
    if (min == max) return min;
    std::uniform_int_distribution<std::int64_t> distribution(min, static_cast<std::int64_t>(max) - 1);
    return static_cast<int>(distribution(_random));
}

float SystemRandomProvider::Range(float min, float max) {
    const float r = (max - min) * Value() + min;
    // Floats near 16777216 are 2 apart, so Range(16777216, 16777218) with a Value of 0.75 rounds
    // up to max and is stepped back to 16777216.
    if (max > min && r >= max) return std::nextafter(max, min); // rounding at wide ranges
    return r;
}

glm::vec2 SystemRandomProvider::GetNormalizedVector2() {
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

} // namespace KelvUtils::RandomProvider::Impl

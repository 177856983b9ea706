/*
 * Turns a screen size in pixels into a canvas scale factor, either a fixed value or one derived
 * from the ratio of the screen to the reference resolution, whose setter keeps both sides positive
 * so the division is defined.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::ui {

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
    // Written as a negated test so that NaN, which fails both comparisons, is rejected too.
    if (!(resolution.x > 0.0f && resolution.y > 0.0f))
        throw std::invalid_argument("CanvasScaler reference resolution must be positive");
    _reference = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    if (std::isnan(match)) throw std::invalid_argument("CanvasScaler match must be a number");
    _match = std::clamp(match, 0.0f, 1.0f);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 pixels) const {
    if (ScaleMode == EScaleMode::ConstantPixelSize) return ScaleFactor > 0.0f ? ScaleFactor : 1.0f;
    const glm::vec2 screen = glm::max(pixels, glm::vec2(1.0f));
    const glm::vec2 ratio = screen / _reference;
    switch (MatchMode) {
    case EScreenMatchMode::MatchWidthOrHeight: {
        // With the 1080x1920 reference, a 2160x960 screen gives ratios 2 and 0.5, logs 1 and -1,
        // so a match of 0.5 returns 1.
        const float logWidth = std::log2(ratio.x), logHeight = std::log2(ratio.y);
        return std::exp2(logWidth + (logHeight - logWidth) * _match);
    }
    case EScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
    case EScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    }
    throw std::out_of_range("EScreenMatchMode");
}

} // namespace engine::ui

#pragma once
#include "kelvutils/Random/IRandomProvider.h"

namespace KelvUtils {

// A float interval that draws from a provider.
struct Range {
    Range() = default;
    Range(float minValue, float maxValue) : min(minValue), max(maxValue) {}

    float min = 0.0f;
    float max = 0.0f;

    float Random(RandomProvider::IRandomProvider& randomProvider) const { return randomProvider.Range(min, max); }
};

} // namespace KelvUtils

#include "engine/platform/FrameTimeStats.h"

#include <algorithm>
#include <cmath>

namespace engine {

double FrameTimeStats::Percentile(double p) {
    if (_times.empty()) return 0.0;
    if (!_sorted) {
        std::sort(_times.begin(), _times.end());
        _sorted = true;
    }
    const double clamped = std::clamp(p, 0.0, 100.0);
    // Nearest rank: the smallest value with at least p % of the frames at or below it.
    const auto rank = static_cast<size_t>(std::ceil(clamped / 100.0 * static_cast<double>(_times.size())));
    return _times[std::clamp<size_t>(rank, 1, _times.size()) - 1];
}

} // namespace engine

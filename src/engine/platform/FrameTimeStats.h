#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// Frame times of a run (milliseconds), kept whole so percentiles are exact: 8 bytes a frame, an
// hour at 60 Hz is under 2 MB.
class FrameTimeStats {
public:
    void Add(double milliseconds) {
        _times.push_back(milliseconds);
        _sorted = false;
    }
    size_t Count() const { return _times.size(); }
    // The nearest-rank percentile, p in [0, 100] (50 is the median, 100 the slowest frame); 0
    // with no frames.
    double Percentile(double p);

private:
    std::vector<double> _times;
    bool _sorted = true;
};

} // namespace engine

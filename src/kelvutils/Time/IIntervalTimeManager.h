#pragma once
#include <chrono>

#include "engine/rx/Observable.h"

namespace KelvUtils::IntervalTimeManager {

using TimeSpan = std::chrono::milliseconds;

// A countdown in whole-second ticks.
class IIntervalTimeManager {
public:
    virtual ~IIntervalTimeManager() = default;
    // Fires once when a countdown ends.
    virtual engine::rx::IObservable<engine::rx::Unit>& Elapsed() = 0;
    // The remaining time: at the start and after every tick.
    virtual engine::rx::IObservable<TimeSpan>& RemainTimeUpdated() = 0;
    // Replaces any running countdown with one of `interval`.
    virtual void StartTimer(TimeSpan interval) = 0;
};

} // namespace KelvUtils::IntervalTimeManager

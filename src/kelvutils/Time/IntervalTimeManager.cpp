/*
 * Counts down by subtracting a fixed second per scheduler tick rather than by measuring elapsed
 * time, and pushes each value to its observers; StartTimer and OnTick share the remaining time and
 * the container that holds the running tick subscription.
 */
#include "kelvutils/Time/IntervalTimeManager.h"

namespace KelvUtils::IntervalTimeManager::Impl {

void IntervalTimeManager::StartTimer(TimeSpan interval) {
    _disposables.Clear();
    _remainTimeInterval = interval;
    _remainTimeUpdated.OnNext(interval);
    const double period = std::chrono::duration<double>(_secondInterval).count();
    _disposables.Add(_scheduler.Interval(period, [this] { OnTick(); }, _unscaled));
}

void IntervalTimeManager::OnTick() {
    if (_remainTimeInterval <= TimeSpan::zero()) {
        // Stop first: an observer may start the next countdown from Elapsed.
        _disposables.Clear();
        _elapsed.OnNext({});
        return;
    }
    _remainTimeInterval -= _secondInterval;
    _remainTimeUpdated.OnNext(_remainTimeInterval);
}

} // namespace KelvUtils::IntervalTimeManager::Impl

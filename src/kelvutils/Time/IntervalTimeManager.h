#pragma once
#include "engine/rx/Disposable.h"
#include "engine/rx/Scheduler.h"
#include "kelvutils/Time/IIntervalTimeManager.h"

namespace KelvUtils::IntervalTimeManager::Impl {

// StartTimer publishes the interval at once, then ticks every second on the scheduler (the
// main loop's frame clock): a tick with 0 s or less remaining publishes Elapsed and stops;
// otherwise it takes one second off and publishes what remains. So 3 s gives 3, 2, 1, 0, then
// Elapsed four seconds after the start; 2.5 s gives 2.5, 1.5, 0.5, -0.5, then Elapsed. A new
// StartTimer stops the running countdown first; destroying the manager stops it too. The
// scheduler is borrowed.
class IntervalTimeManager final : public IIntervalTimeManager {
public:
    explicit IntervalTimeManager(engine::rx::Scheduler& scheduler, bool unscaled = false)
        : _scheduler(scheduler), _unscaled(unscaled) {}
    ~IntervalTimeManager() override { _disposables.Dispose(); }
    IntervalTimeManager(const IntervalTimeManager&) = delete;
    IntervalTimeManager& operator=(const IntervalTimeManager&) = delete;

    engine::rx::IObservable<engine::rx::Unit>& Elapsed() override { return _elapsed; }
    engine::rx::IObservable<TimeSpan>& RemainTimeUpdated() override { return _remainTimeUpdated; }
    void StartTimer(TimeSpan interval) override;

private:
    void OnTick();

    engine::rx::Scheduler& _scheduler;
    bool _unscaled;
    engine::rx::CompositeDisposable _disposables;
    engine::rx::Subject<engine::rx::Unit> _elapsed;
    engine::rx::Subject<TimeSpan> _remainTimeUpdated;
    const TimeSpan _secondInterval = std::chrono::seconds(1);
    TimeSpan _remainTimeInterval{0};
};

} // namespace KelvUtils::IntervalTimeManager::Impl

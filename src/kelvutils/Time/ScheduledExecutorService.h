#pragma once
#include <cstdint>
#include <map>

#include "engine/rx/Disposable.h"
#include "engine/rx/Scheduler.h"
#include "kelvutils/Time/IScheduledExecutorService.h"

namespace KelvUtils::ScheduledExecutorService::Impl {

// One-shot timers on the scheduler (the main loop's frame clock). Each pending timer is held
// until it fires or until Dispose (also run by the destructor), after which none of the
// pending actions runs. An empty action is allowed and does nothing. The scheduler is borrowed.
class ScheduledExecutorService final : public IScheduledExecutorService {
public:
    explicit ScheduledExecutorService(engine::rx::Scheduler& scheduler) : _scheduler(scheduler) {}
    ~ScheduledExecutorService() override { Dispose(); }
    ScheduledExecutorService(const ScheduledExecutorService&) = delete;
    ScheduledExecutorService& operator=(const ScheduledExecutorService&) = delete;

    void Schedule(std::function<void()> action, float delay) override;
    void Dispose();
    std::size_t PendingCount() const { return _disposables.size(); }

private:
    engine::rx::Scheduler& _scheduler;
    std::map<std::uint64_t, engine::rx::DisposablePtr> _disposables;
    std::uint64_t _nextId = 1;
};

// Runs every action at once and ignores the delay. Throws std::invalid_argument for an empty
// action.
class ScheduledExecutorServiceEmpty final : public IScheduledExecutorService {
public:
    void Schedule(std::function<void()> action, float delay) override;
};

} // namespace KelvUtils::ScheduledExecutorService::Impl

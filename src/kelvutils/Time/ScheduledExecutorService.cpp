/*
 * Keeps pending timers in a map under a running id, so that a timer can drop its own entry when it
 * fires; the second class runs the action on the spot without a timer.
 */
#include "kelvutils/Time/ScheduledExecutorService.h"

#include <stdexcept>

namespace KelvUtils::ScheduledExecutorService::Impl {

void ScheduledExecutorService::Schedule(std::function<void()> action, float delay) {
    const auto id = _nextId++;
    auto timer = _scheduler.AfterSeconds(delay, [this, id, action = std::move(action)] {
        _disposables.erase(id);
        if (action) action();
    });
    _disposables.emplace(id, std::move(timer));
}

void ScheduledExecutorService::Dispose() {
    // Moved out first, so that disposing a timer cannot alter the map being walked.
    auto pending = std::move(_disposables);
    _disposables.clear();
    for (auto& [id, timer] : pending) timer->Dispose();
}

void ScheduledExecutorServiceEmpty::Schedule(std::function<void()> action, float) {
    if (!action) throw std::invalid_argument("Schedule: an action is required");
    action();
}

} // namespace KelvUtils::ScheduledExecutorService::Impl

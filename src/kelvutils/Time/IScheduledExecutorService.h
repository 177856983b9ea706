#pragma once
#include <functional>

namespace KelvUtils::ScheduledExecutorService {

class IScheduledExecutorService {
public:
    virtual ~IScheduledExecutorService() = default;
    // Runs `action` after `delay` seconds, on the main thread.
    virtual void Schedule(std::function<void()> action, float delay) = 0;
};

} // namespace KelvUtils::ScheduledExecutorService

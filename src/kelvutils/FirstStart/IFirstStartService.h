#pragma once
#include <chrono>
#include <functional>
#include <optional>

namespace KelvUtils::FirstStartService {

class IFirstStartService {
public:
    virtual ~IFirstStartService() = default;
    // Meant for every start of the application: on the very first one it marks the first start,
    // runs `firstStartAction` (if given) and records the time; later it only marks "not first".
    virtual void SaveFirstStart(std::function<void()> firstStartAction) = 0;
    // The UTC time of the first start, to the second; nothing when none is recorded (or the
    // record cannot be read, which is logged).
    virtual std::optional<std::chrono::system_clock::time_point> GetFirstStartTimeUtc() = 0;
};

} // namespace KelvUtils::FirstStartService

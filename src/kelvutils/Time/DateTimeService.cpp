/*
 * Reads the system clock; Now also converts that same reading to local time, to get the offset in
 * force at that instant.
 */
#include "kelvutils/Time/DateTimeService.h"

#include <ctime>

namespace KelvUtils::DateTimeService::Impl {

DateTimeOffset DateTimeService::UtcNow() const { return {std::chrono::system_clock::now(), {}}; }

DateTimeOffset DateTimeService::Now() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff counts seconds east of UTC: 19800 gives 330 minutes.
    return {now, std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff))};
}

} // namespace KelvUtils::DateTimeService::Impl

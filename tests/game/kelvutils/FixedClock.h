#pragma once
#include "kelvutils/Time/IDateTimeService.h"

namespace testsupport {

// A clock that stands still at `Seconds` since 1970 until the test moves it.
struct FixedClock final : KelvUtils::DateTimeService::IDateTimeService {
    std::int64_t Seconds = 1'700'000'000;
    KelvUtils::DateTimeService::DateTimeOffset UtcNow() const override {
        return {std::chrono::system_clock::time_point(std::chrono::seconds(Seconds)), {}};
    }
    KelvUtils::DateTimeService::DateTimeOffset Now() const override {
        return {std::chrono::system_clock::time_point(std::chrono::seconds(Seconds)), std::chrono::minutes(60)};
    }
};

} // namespace testsupport

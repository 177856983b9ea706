#pragma once
#include <chrono>
#include <cstdint>

namespace KelvUtils::DateTimeService {

// A point in time and the offset of the clock that read it: UtcDateTime is the instant, the
// wall-clock time shown to the user is UtcDateTime + Offset.
struct DateTimeOffset {
    std::chrono::system_clock::time_point UtcDateTime{};
    std::chrono::minutes Offset{0};

    // Whole seconds since 1970-01-01 UTC (rounded down).
    std::int64_t ToUnixTimeSeconds() const {
        return std::chrono::floor<std::chrono::seconds>(UtcDateTime.time_since_epoch()).count();
    }
};

class IDateTimeService {
public:
    virtual ~IDateTimeService() = default;
    // Now, with offset zero.
    virtual DateTimeOffset UtcNow() const = 0;
    // Now, with the machine's local offset.
    virtual DateTimeOffset Now() const = 0;
};

} // namespace KelvUtils::DateTimeService

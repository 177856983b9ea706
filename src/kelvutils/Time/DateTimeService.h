/*
 * Declares the clock behind IDateTimeService; it holds no state, so each call takes a fresh
 * reading.
 */
#pragma once
#include "kelvutils/Time/IDateTimeService.h"

namespace KelvUtils::DateTimeService::Impl {

// The system clock.
class DateTimeService final : public IDateTimeService {
public:
    DateTimeOffset UtcNow() const override;
    DateTimeOffset Now() const override;
};

} // namespace KelvUtils::DateTimeService::Impl

/*
 * Checks how the first launch is detected and how its time is kept in the preferences.
 * SaveFirstStart sets the flag and runs the action on the first launch, and later clears the flag
 * but leaves the time alone. The time is stored as invariant month-first text and parsed on
 * request. Recording preferences and a fixed clock make the stored values and the number of saves
 * predictable.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "kelvutils/FirstStart/FirstStartService.h"
#include "game/kelvutils/FixedClock.h"
#include "game/kelvutils/RecordingPrefs.h"

using KelvUtils::FirstStartService::Impl::FirstStartService;
using namespace std::chrono;

namespace {

TEST(FirstStartServiceTest, FirstStartRunsTheActionOnceAndKeepsItsTime) {
    testsupport::RecordingPrefs prefs;
    testsupport::FixedClock clock;
    clock.Seconds = 1'709'210'096; // 2024-02-29 12:34:56 UTC
    int actions = 0;

    FirstStartService(prefs, clock).SaveFirstStart([&] { ++actions; });

    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(prefs.GetValue<bool>(FirstStartService::FirstStartKey));
    EXPECT_EQ(prefs.GetValue<std::string>(FirstStartService::FirstStartTimeKey), "02/29/2024 12:34:56");
    // The flag and the time share a single save.
    EXPECT_EQ(prefs.Saves, 1);

    clock.Seconds += 86'400;
    // A new service over the same preferences, a day later, plays the part of the next launch.
    FirstStartService later(prefs, clock);
    later.SaveFirstStart([&] { ++actions; });

    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(prefs.GetValue<bool>(FirstStartService::FirstStartKey));
    EXPECT_EQ(prefs.GetValue<std::string>(FirstStartService::FirstStartTimeKey), "02/29/2024 12:34:56");
    EXPECT_EQ(prefs.Saves, 2);
    EXPECT_EQ(later.GetFirstStartTimeUtc(), system_clock::time_point(seconds(1'709'210'096)));
}

TEST(FirstStartServiceTest, TimeIsReadOnceAndAbsentWithoutARecord) {
    testsupport::RecordingPrefs prefs;
    testsupport::FixedClock clock;
    FirstStartService service(prefs, clock);
    EXPECT_FALSE(service.GetFirstStartTimeUtc().has_value());

    prefs.SetValue<std::string>(FirstStartService::FirstStartTimeKey, "1/2/2023 3:04:05");
    const auto first = service.GetFirstStartTimeUtc();
    // Month comes first, so 1/2 is January 2, and single digits are accepted although the
    // formatter writes two.
    EXPECT_EQ(first, system_clock::time_point(sys_days{2023y / January / 2} + 3h + 4min + 5s));
    prefs.SetValue<std::string>(FirstStartService::FirstStartTimeKey, "12/31/2030 23:59:59");
    // The parsed time is remembered, so new text under the key is not read. Once the key is
    // deleted nothing is returned, so the remembered value doesn't outlive its record.
    EXPECT_EQ(service.GetFirstStartTimeUtc(), first);
    prefs.DeleteKey(FirstStartService::FirstStartTimeKey);
    EXPECT_FALSE(service.GetFirstStartTimeUtc().has_value());
}

TEST(FirstStartServiceTest, UnreadableTimeIsLoggedAndAnswersNothing) {
    testsupport::RecordingPrefs prefs;
    testsupport::FixedClock clock;
    FirstStartService service(prefs, clock);
    // The texts include a wrong field order, a month 13, a February 30, an hour 24 and trailing
    // characters. One service handles them in turn, and each must log its own error, so a failure
    // is not remembered the way a parsed time is.
    for (const char* bad : {"", "2023-01-02 03:04:05", "13/01/2023 00:00:00", "02/30/2023 00:00:00",
                            "01/01/2023 24:00:00", "01/01/2023 00:00:00 PM"}) {
        engine::LogCapture log;
        prefs.SetValue<std::string>(FirstStartService::FirstStartTimeKey, bad);
        EXPECT_FALSE(service.GetFirstStartTimeUtc().has_value()) << bad;
        EXPECT_EQ(log.ErrorCount(), 1) << bad;
    }
}

TEST(FirstStartServiceTest, FormatRoundTripsThroughParse) {
    // The values are the epoch, two leap days (in 2000 and 2024) and the last second of 2099.
    for (std::int64_t s : {0LL, 951'782'400LL, 1'709'210'096LL, 4'102'444'799LL}) {
        const system_clock::time_point t{seconds(s)};
        EXPECT_EQ(FirstStartService::ParseInvariant(FirstStartService::FormatInvariant(t)), t) << s;
    }
    EXPECT_EQ(FirstStartService::FormatInvariant(system_clock::time_point{}), "01/01/1970 00:00:00");
}

} // namespace

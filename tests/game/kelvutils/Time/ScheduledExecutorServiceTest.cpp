/*
 * Checks two executors with the same Schedule call. ScheduledExecutorService waits on the
 * application's scheduler, so its actions run only while frames do, while
 * ScheduledExecutorServiceEmpty runs the action inside the call. They also differ on a null
 * action: the first accepts it, the second throws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "kelvutils/Time/ScheduledExecutorService.h"

using KelvUtils::ScheduledExecutorService::Impl::ScheduledExecutorService;
using KelvUtils::ScheduledExecutorService::Impl::ScheduledExecutorServiceEmpty;

namespace {

TEST(ScheduledExecutorServiceTest, ActionsRunAfterTheirDelayOnTheFrameClock) {
    engine::Application app{std::make_unique<engine::HeadlessPlatform>()};
    ScheduledExecutorService executor(app.GetScheduler());
    std::vector<std::pair<int, double>> runs;
    // The number is captured by value because the parameter is gone by the time the action runs.
    auto record = [&](int n) { return [&, n] { runs.emplace_back(n, app.GetTime().TimeSinceStart()); }; };

    executor.Schedule(record(2), 1.0f);
    executor.Schedule(record(1), 0.5f);
    // A null action counts as pending and simply expires, leaving no entry in the runs.
    executor.Schedule(nullptr, 0.25f);
    EXPECT_EQ(executor.PendingCount(), 3u);
    app.Run(120);

    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].first, 1);
    EXPECT_NEAR(runs[0].second, 0.5, 1.0 / 60 + 1e-9);
    EXPECT_EQ(runs[1].first, 2);
    EXPECT_NEAR(runs[1].second, 1.0, 1.0 / 60 + 1e-9);
    EXPECT_EQ(executor.PendingCount(), 0u);
}

TEST(ScheduledExecutorServiceTest, DisposeCancelsEveryPendingAction) {
    engine::Application app{std::make_unique<engine::HeadlessPlatform>()};
    int runs = 0;
    {
        ScheduledExecutorService executor(app.GetScheduler());
        executor.Schedule([&] { ++runs; }, 0.1f);
        // Twelve frames are 0.2 seconds, enough for the action due at 0.1 to run before Dispose.
        app.Run(12);
        executor.Schedule([&] { ++runs; }, 0.5f);
        executor.Schedule([&] { ++runs; }, 0.6f);
        executor.Dispose();
        app.Run(60);
        EXPECT_EQ(runs, 1);
        // The executor still takes actions after Dispose. This one is pending when the scope ends.
        executor.Schedule([&] { ++runs; }, 5.0f);
    } // the destructor cancels as well
    // 400 frames are about 6.7 seconds, past the 5 seconds at which the last action would have
    // run.
    app.Run(400);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(app.GetScheduler().Count(), 0u);
}

TEST(ScheduledExecutorServiceEmptyTest, RunsAtOnceAndNeedsAnAction) {
    ScheduledExecutorServiceEmpty executor;
    int runs = 0;
    // The delay is ignored, so the action has run when Schedule returns.
    executor.Schedule([&] { ++runs; }, 100.0f);
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(executor.Schedule(nullptr, 0.0f), std::invalid_argument);
}

} // namespace

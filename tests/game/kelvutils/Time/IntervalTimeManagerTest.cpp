/*
 * Checks the countdown of IntervalTimeManager on an application loop that runs without a display.
 * StartTimer reports the full interval at once, then the remaining time goes down by one second
 * per tick. Elapsed follows one second after the first report that is zero or less. The fixture
 * puts both streams into one list with their times, so the tests compare order and timing
 * together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "kelvutils/Time/IntervalTimeManager.h"

using KelvUtils::IntervalTimeManager::TimeSpan;
using KelvUtils::IntervalTimeManager::Impl::IntervalTimeManager;
using namespace std::chrono_literals;

namespace {

constexpr double Frame = 1.0 / 60.0;

// The countdown runs on the application's own loop: headless, 60 frames a second.
class IntervalTimeManagerTest : public testing::Test {
protected:
    // Order matters here. The timer needs the application's scheduler, and the subscriptions write
    // to the event list, so they come last and are destroyed first.
    engine::Application app{std::make_unique<engine::HeadlessPlatform>()};
    IntervalTimeManager timer{app.GetScheduler()};
    struct Event {
        long long Remaining; // ms; -1000000 marks Elapsed
        double At;
    };
    std::vector<Event> events;
    engine::rx::ScopedDisposable remainSubscription{timer.RemainTimeUpdated().Subscribe(
        [this](const TimeSpan& t) { events.push_back({t.count(), app.GetTime().TimeSinceStart()}); })};
    engine::rx::ScopedDisposable elapsedSubscription{timer.Elapsed().Subscribe(
        [this](const engine::rx::Unit&) { events.push_back({-1'000'000, app.GetTime().TimeSinceStart()}); })};

    // Adding 0.5 rounds to the nearest whole frame, so 1.5 seconds gives 90 frames even if the
    // product falls slightly short.
    void RunSeconds(double seconds) { app.Run(static_cast<long long>(seconds * 60.0 + 0.5)); }
    void ExpectEvents(const std::vector<Event>& expected) {
        ASSERT_EQ(events.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(events[i].Remaining, expected[i].Remaining) << "event " << i;
            // An event may land one frame off its ideal time. The tiny extra absorbs
            // floating-point error.
            EXPECT_NEAR(events[i].At, expected[i].At, Frame + 1e-9) << "event " << i;
        }
    }
};

TEST_F(IntervalTimeManagerTest, ThreeSecondsCountDownToZeroThenElapseOneSecondLater) {
    timer.StartTimer(3s);
    RunSeconds(6);
    ExpectEvents({{3000, 0}, {2000, 1}, {1000, 2}, {0, 3}, {-1'000'000, 4}});
}

TEST_F(IntervalTimeManagerTest, FractionalIntervalGoesBelowZeroBeforeElapsing) {
    timer.StartTimer(2500ms);
    RunSeconds(6);
    // At 500 ms there is still time left, so one more tick reports -500 before the end is
    // announced.
    ExpectEvents({{2500, 0}, {1500, 1}, {500, 2}, {-500, 3}, {-1'000'000, 4}});
}

TEST_F(IntervalTimeManagerTest, NewCountdownReplacesTheRunningOne) {
    timer.StartTimer(5s);
    RunSeconds(1.5);
    timer.StartTimer(1s);
    RunSeconds(5);
    // The first countdown would have reported 3000 at second 2. Its absence shows that the restart
    // at 1.5 cancelled it and set a new one-second rhythm.
    ExpectEvents({{5000, 0}, {4000, 1}, {1000, 1.5}, {0, 2.5}, {-1'000'000, 3.5}});
}

TEST_F(IntervalTimeManagerTest, ElapsedObserverMayStartTheNextCountdown) {
    int rounds = 0;
    engine::rx::ScopedDisposable again(timer.Elapsed().Subscribe([&](const engine::rx::Unit&) {
        // Restarts only in the first round, otherwise the countdowns would follow each other
        // without end. The fixture subscribed earlier, so its Elapsed entry comes before the 1000
        // of the new countdown, both at second 1.
        if (++rounds == 1) timer.StartTimer(1s);
    }));
    timer.StartTimer(0s);
    RunSeconds(5);
    EXPECT_EQ(rounds, 2);
    ExpectEvents({{0, 0}, {-1'000'000, 1}, {1000, 1}, {0, 2}, {-1'000'000, 3}});
}

TEST(IntervalTimeManagerLifetimeTest, DestroyedManagerStopsTicking) {
    engine::Application app{std::make_unique<engine::HeadlessPlatform>()};
    {
        IntervalTimeManager timer(app.GetScheduler());
        timer.StartTimer(3s);
        // A running countdown occupies one scheduler entry, which the manager's destructor must
        // remove.
        EXPECT_EQ(app.GetScheduler().Count(), 1u);
    }
    EXPECT_EQ(app.GetScheduler().Count(), 0u);
    app.Run(300); // nothing left to call into the destroyed manager
}

} // namespace

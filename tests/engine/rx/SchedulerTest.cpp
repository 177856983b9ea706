/*
 * Drives the scheduler by hand, one simulated frame at a time, to check when its callbacks run and
 * when they stop. A frame first advances the clock and then ticks the scheduler, so timers are
 * judged against the new time. Scheduling calls return a disposable; disposing it, directly or
 * through an object or bag it was added to, ends the callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/rx/Lifetime.h"
#include "engine/rx/Scheduler.h"

using namespace engine;
using namespace engine::rx;

namespace {

// A clock and a scheduler ticking at 60 frames a second; Frame() runs one frame's Scheduler stage.
struct Clock {
    // Declared before the scheduler, which is built from it: members are initialised in order of
    // declaration.
    Time time;
    Scheduler scheduler{time};
    void Frame(double seconds = 1.0 / 60.0) {
        time.Advance(seconds);
        scheduler.Tick();
    }
    // Frames until `fired` turns true (or -1 within the limit).
    int FramesUntil(const bool& fired, int limit = 1000) {
        // fired is a reference, so it is read afresh after each frame; a callback in the very
        // first frame gives 1.
        for (int n = 1; n <= limit; ++n) {
            Frame();
            if (fired) return n;
        }
        return -1;
    }
};

} // namespace

TEST(SchedulerTest, FrameTimersCountFramesFromTheSchedulingOne) {
    struct Case {
        int Frames;
        int Expected;
    };
    // Zero frames still waits for the next tick, just as one frame does.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{0, 1}, Case{15, 15}}) {
        Clock clock;
        clock.Frame(); // schedule from inside a running frame
        bool fired = false;
        clock.scheduler.AfterFrames(c.Frames, [&] { fired = true; });
        EXPECT_EQ(clock.FramesUntil(fired), c.Expected) << "AfterFrames(" << c.Frames << ")";
    }
    Clock clock;
    bool fired = false;
    clock.scheduler.NextFrame([&] { fired = true; });
    EXPECT_EQ(clock.FramesUntil(fired), 1);
}

TEST(SchedulerTest, SecondTimersFireInTheFirstFrameAtOrPastTheirTime) {
    Clock clock;
    bool oneSecond = false, zero = false;
    clock.scheduler.AfterSeconds(1.0, [&] { oneSecond = true; });
    clock.scheduler.AfterSeconds(0.0, [&] { zero = true; });
    clock.Frame();
    EXPECT_TRUE(zero);
    EXPECT_EQ(clock.FramesUntil(oneSecond), 59); // 60 frames of 1/60 s in all

    clock.time.SetTimeScale(0.0f);
    bool scaled = false, unscaled = false;
    clock.scheduler.AfterSeconds(0.1, [&] { scaled = true; });
    clock.scheduler.AfterSeconds(0.1, [&] { unscaled = true; }, true);
    // Ten frames are about 0.167 s of unscaled time, past the 0.1 s timer, while the scaled clock
    // stands still.
    for (int i = 0; i < 10; ++i) clock.Frame();
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(unscaled);
}

TEST(SchedulerTest, IntervalsRepeatAndEveryUpdateRunsEachFrameUntilDisposed) {
    Clock clock;
    int ticks = 0, updates = 0;
    auto interval = clock.scheduler.Interval(0.5, [&] { ++ticks; });
    auto every = clock.scheduler.EveryUpdate([&] { ++updates; });
    // 90 frames make 1.5 s, so the half-second interval fires at 0.5, 1.0 and 1.5.
    for (int i = 0; i < 90; ++i) clock.Frame();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(updates, 90);
    every->Dispose();
    interval->Dispose();
    // Two seconds are longer than the interval, so a live one would show up here.
    clock.Frame(2.0);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(updates, 90);
    EXPECT_EQ(clock.scheduler.Count(), 0u);
    EXPECT_THROW(clock.scheduler.Interval(0.0, [] {}), std::invalid_argument);
}

TEST(SchedulerTest, CancellingFromInsideACallbackStopsItAndOthersInTheSameTick) {
    Clock clock;
    std::vector<std::string> calls;
    DisposablePtr self, later;
    self = clock.scheduler.EveryUpdate([&] {
        calls.push_back("self");
        self->Dispose();
        // later is due in this same tick but was registered after self, so disposing it here comes
        // in time to stop it.
        later->Dispose();
    });
    later = clock.scheduler.NextFrame([&] { calls.push_back("later"); });
    clock.scheduler.NextFrame([&] {
        calls.push_back("schedules");
        // Scheduled in the middle of a tick, this waits for the next one.
        clock.scheduler.NextFrame([&] { calls.push_back("nested"); });
    });
    clock.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "schedules"}));
    clock.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "schedules", "nested"}));
}

TEST(LifetimeTest, DisposablesTiedToAnObjectEndWithIt) {
    SceneManager manager;
    Scene& scene = manager.CreateScene("S");
    Clock clock;
    GameObject& view = scene.CreateGameObject("View");
    int updates = 0;
    AddTo(clock.scheduler.EveryUpdate([&] { ++updates; }), view);
    clock.Frame();
    Destroy(view);
    clock.Frame(); // still alive until the end of the frame
    manager.EndOfFrame();
    clock.Frame();
    EXPECT_EQ(updates, 2);

    CompositeDisposable bag;
    int other = 0;
    AddTo(clock.scheduler.EveryUpdate([&] { ++other; }), bag);
    bag.Dispose();
    clock.Frame();
    EXPECT_EQ(other, 0);
}

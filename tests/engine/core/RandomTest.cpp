/*
 * Exercises the bounds and repeatability of the random generator, then the clock's scaling and
 * clamping. Fixed seeds and hand-fed frame lengths keep the results the same on each run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace engine;

TEST(RandomTest, IntegerRangeExcludesMaxAndReachesEveryOtherValue) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The five are -2, -1, 0, 1 and 2.
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(5, 1), 5);
}

TEST(RandomTest, FloatsStayInsideTheirBoundsAndTheCircle) {
    Random random(11);
    for (int i = 0; i < 5000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        const float r = random.Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
        const glm::vec2 p = random.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    Random a(42), b(1);
    // Starting b from another seed shows that SetSeed replaces the earlier state.
    b.SetSeed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(TimeTest, ScaleAffectsScaledTimeOnlyAndLongFramesAreClamped) {
    Time time;
    time.SetTimeScale(0.5f);
    time.Advance(0.1);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.1f);
    time.Advance(10.0);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(time.FrameCount(), 2);
    // The second frame is clamped before it is scaled: 0.1 * 0.5 + (1/3) * 0.5, about 0.217.
    EXPECT_NEAR(time.TimeSinceStart(), 0.05 + 0.5 / 3.0, 1e-6);
    EXPECT_THROW(time.SetTimeScale(-1.0f), std::invalid_argument);
}

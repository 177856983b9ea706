#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FrameTimeStats.h"
#include "engine/platform/system/ProcessMemory.h"

// Nearest rank over frames added in any order: p50 of 1..100 is 50, p99 is 99, p100 the slowest;
// one frame answers itself for every p; no frames answer 0.
TEST(FrameTimeStatsTest, PercentilesAreNearestRanksOfTheFramesAdded) {
    engine::FrameTimeStats stats;
    EXPECT_EQ(stats.Percentile(50), 0.0);
    for (int i = 100; i >= 1; --i) stats.Add(i);
    const struct {
        double P, Expected;
    } cases[] = {{0, 1}, {1, 1}, {50, 50}, {95, 95}, {99, 99}, {99.5, 100}, {100, 100}, {150, 100}};
    for (const auto& c : cases) EXPECT_EQ(stats.Percentile(c.P), c.Expected) << c.P;
    stats.Add(1000); // a late slow frame is seen after sorting once
    EXPECT_EQ(stats.Percentile(100), 1000);

    engine::FrameTimeStats one;
    one.Add(7.5);
    EXPECT_EQ(one.Percentile(1), 7.5);
    EXPECT_EQ(one.Percentile(99), 7.5);
}

// The peak only grows: touching 32 MiB more raises it by about that much.
TEST(ProcessMemoryTest, PeakResidentSetFollowsThisProcess) {
    const int64_t before = engine::PeakResidentKib();
    ASSERT_GT(before, 0);
    std::vector<char> block(32u << 20);
    for (size_t i = 0; i < block.size(); i += 4096) block[i] = static_cast<char>(i);
    const int64_t after = engine::PeakResidentKib();
    EXPECT_EQ(block[4096], static_cast<char>(4096));
    EXPECT_GE(after, before);
    EXPECT_GE(after, static_cast<int64_t>(block.size() / 1024) - 1024);
}

/*
 * Checks the weighted choice, the two random providers and the Range value that draws through a
 * provider. FixedDraw takes chance out of the weight and range tests: it returns a preset number
 * and records which limits were requested. SystemRandomProvider is tested by its bounds over many
 * draws, EngineRandomProvider by comparing it with a twin generator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "kelvutils/Random/EngineRandomProvider.h"
#include "kelvutils/Random/Range.h"
#include "kelvutils/Random/SystemRandomProvider.h"
#include "kelvutils/Random/WeightUtils.h"

using KelvUtils::RandomProvider::IRandomProvider;
using KelvUtils::RandomProvider::Impl::EngineRandomProvider;
using KelvUtils::RandomProvider::Impl::SystemRandomProvider;
namespace WeightUtils = KelvUtils::Weight::WeightUtils;

namespace {

// Answers a fixed float draw and records the range it was asked for.
struct FixedDraw final : IRandomProvider {
    float Draw = 0;
    // The start value of -1 differs from the limits the tests expect, so a draw that was never
    // requested would be noticed.
    float AskedMin = -1, AskedMax = -1;
    float Value() override { return Draw; }
    int Range(int min, int) override { return min; }
    float Range(float min, float max) override {
        AskedMin = min;
        AskedMax = max;
        return Draw;
    }
    glm::vec2 GetNormalizedVector2() override { return {1, 0}; }
};

struct Item final : KelvUtils::Weight::IWeight {
    float W;
    explicit Item(float w) : W(w) {}
    float Weight() const override { return W; }
};

// The running sums are 1 for light and 4 for heavy. A draw of 0.5 is below 1 and picks light. A
// draw of 1.0 does not lie below 1, so it moves on to heavy, as does 3.999.
TEST(WeightUtilsTest, ChoosesTheFirstElementWhoseRunningSumExceedsTheDraw) {
    Item light(1), heavy(3);
    const std::vector<Item*> items{&light, &heavy};
    FixedDraw random;

    EXPECT_FLOAT_EQ(WeightUtils::CalcWeightSum(items), 4.0f);
    random.Draw = 0.5f;
    EXPECT_EQ(WeightUtils::GetByWeight(items, random), &light);
    EXPECT_EQ(random.AskedMin, 0.0f);
    EXPECT_EQ(random.AskedMax, 4.0f);
    random.Draw = 1.0f;
    EXPECT_EQ(WeightUtils::GetByWeight(items, random), &heavy);
    random.Draw = 3.999f;
    EXPECT_EQ(WeightUtils::GetByWeight(items, random), &heavy);
}

TEST(WeightUtilsTest, NothingToChooseIsAnError) {
    Item zero(0), one(1);
    FixedDraw random;
    // An empty list, a total weight of zero, and a single item of weight 1. In each case no
    // running sum exceeds the draw of 1.0.
    const std::vector<std::vector<Item*>> cases = {{}, {&zero, &zero}, {&one}};
    random.Draw = 1.0f; // for {&one}: a draw equal to the total
    for (const auto& items : cases) {
        try {
            WeightUtils::GetByWeight(items, random);
            ADD_FAILURE() << "chose something from " << items.size() << " items";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "[ObjectService] Can't choose object");
        }
    }
}

TEST(SystemRandomProviderTest, RangesKeepTheirEnds) {
    SystemRandomProvider random(42);
    // The upper end is exclusive, yet equal ends are allowed and give that end back. Only reversed
    // ends throw.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    EXPECT_THROW(random.Range(4, 3), std::invalid_argument);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 2000; ++i) {
        const int r = random.Range(-1, 2);
        ASSERT_GE(r, -1);
        ASSERT_LT(r, 2);
        // Shifts the results -1, 0 and 1 to the indices 0, 1 and 2.
        ++seen[static_cast<size_t>(r + 1)];
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        const float f = random.Range(-2.0f, 5.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LT(f, 5.0f);
        const glm::vec2 d = random.GetNormalizedVector2();
        ASSERT_NEAR(std::hypot(d.x, d.y), 1.0f, 1e-5f);
    }
    for (int count : seen) EXPECT_GT(count, 0);
    // Float rounding can push a scaled draw onto its upper end, so the exclusive limit is checked
    // on a huge range too.
    EXPECT_LT(random.Range(0.0f, 1e30f), 1e30f);
}

TEST(EngineRandomProviderTest, PassesToTheEnginesGenerator) {
    // Equal seeds give equal sequences. Each provider call must use up the generator exactly as
    // the direct call does, or all later comparisons drift apart.
    engine::Random a(7), b(7);
    EngineRandomProvider provider(a);
    EXPECT_EQ(provider.Range(0, 1000), b.Range(0, 1000));
    EXPECT_EQ(provider.Value(), b.Value());
    EXPECT_EQ(provider.Range(-3.0f, 3.0f), b.Range(-3.0f, 3.0f));
    const glm::vec2 p = provider.GetNormalizedVector2();
    EXPECT_EQ(p, b.InsideUnitCircle());
    // This vector may be shorter than 1, as it is a point inside the circle. The one from
    // SystemRandomProvider has length 1.
    EXPECT_LE(p.x * p.x + p.y * p.y, 1.0f);
}

TEST(RangeTest, DrawsBetweenItsEndsFromTheProvider) {
    FixedDraw random;
    random.Draw = 1.25f;
    const KelvUtils::Range range(1.0f, 2.0f);
    EXPECT_EQ(range.Random(random), 1.25f);
    EXPECT_EQ(random.AskedMin, 1.0f);
    EXPECT_EQ(random.AskedMax, 2.0f);
}

} // namespace

/*
 * Checks what a copy of a GameDataComponent shares with its source. A plain copy points to the
 * same observables but has plain values of its own, while Detached gives equal values in new
 * observables. The tests change one side after copying and then look at the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/CommonPlayerData/GameDataComponent.h"

using namespace ECS::Game::Components;

TEST(GameDataComponentTest, CopiesShareTheObservables) {
    GameDataComponent original;
    std::vector<int> seen;
    auto subscription = original.ReferenceGameData.Coins->Subscribe([&](const int& coins) { seen.push_back(coins); });
    GameDataComponent copy = original;
    copy.ReferenceGameData.Coins->SetValue(40);
    copy.ValueGameData.UpdateVersionShot = 30;
    EXPECT_EQ(original.ReferenceGameData.Coins->Value(), 40);
    // Subscribe calls back at once with the current value, hence the 0 before the 40.
    EXPECT_EQ(seen, (std::vector<int>{0, 40}));
    EXPECT_EQ(original.ValueGameData.UpdateVersionShot, 0);
}

TEST(GameDataComponentTest, ReferenceGameDataMakesTheObservablesNotGiven) {
    auto level = std::make_shared<engine::rx::ReactiveProperty<int>>(3);
    // Null or omitted arguments are replaced by new observables; the level passed in is kept as
    // the same object.
    ReferenceGameData refs(nullptr, nullptr, level);
    EXPECT_EQ(refs.CurrentLevelIndex, level);
    ASSERT_NE(refs.Coins, nullptr);
    ASSERT_NE(refs.SquadUpgrade, nullptr);
    EXPECT_FALSE(refs.IsNextLevelUnlocked->Value());
    GameDataComponent component(ValueGameData{.UpdateVersionShot = 30}, refs);
    EXPECT_EQ(component.ReferenceGameData.CurrentLevelIndex, level);
    EXPECT_EQ(component.ValueGameData.UpdateVersionShot, 30);
}

TEST(GameDataComponentTest, ADetachedCopyHasEqualValuesAndItsOwnObservables) {
    GameDataComponent original;
    original.ReferenceGameData.Coins->SetValue(9);
    GameDataComponent detached = original.Detached();
    EXPECT_TRUE(detached.SameValues(original));
    original.ReferenceGameData.Coins->SetValue(10);
    EXPECT_EQ(detached.ReferenceGameData.Coins->Value(), 9);
}

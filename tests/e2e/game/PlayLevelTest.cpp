/*
 * Plays level 0 to its end by taps and moves on to level 1 through the menu. The level index is
 * read from two places, the running world and the stored record. The order matters: the world
 * moves to the next level first, and the record follows one tick later.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/components/track/PositionComponent.h"
#include "e2e/game/GameHarness.h"

using ECS::Game::Components::GameDataComponent;
using ECS::Game::Components::Flags::PlayerComponent;

namespace {

int CurrentLevel(GameHarness& h) {
    return ECS::Utils::Extensions::EcsExtensions::GetEntity<GameDataComponent>(*h.World())
        .Get<GameDataComponent>()
        .ReferenceGameData.CurrentLevelIndex->Value();
}

// Without a stored record this gives -1, so a missing record fails the comparison with level 0 and
// the empty optional is not dereferenced.
int StoredLevel(GameHarness& h) {
    const auto record = h.Game.StoredProgress();
    return record ? record->GameData.ReferenceGameData.CurrentLevelIndex->Value() : -1;
}

} // namespace

TEST(PlayLevelTest, TapsFinishLevelZeroAndSaveTheNextLevelAndTheNextLevelControlStartsIt) {
    engine::LogCapture log;
    GameHarness h;
    h.StartLevel();
    ASSERT_EQ(CurrentLevel(h), 0);
    ASSERT_EQ(StoredLevel(h), 0) << "a first start stores a fresh record";
    // Level 0 has two gaps, after {5, 2} and after {6, 5}; the pool offers their tiles in turn.
    const double start = h.App.GetTime().TimeSinceStart();
    h.TapTile({2, 2});
    ASSERT_TRUE(h.RunUntil([&] { return h.PoolTile({5, 2}) != nullptr; }, 2));
    h.TapTile({5, 2});
    ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == GameHarness::EGameStage::LevelCompleted; }, 30));
    EXPECT_GT(h.App.GetTime().TimeSinceStart() - start, 11.0) << "the walk over twelve places at one tile a second";
    EXPECT_EQ(log.Count("LEVEL_COMPLETED"), 1);
    // This is the first placement: {5, 2} ends in 2, the tile is {2, 2} and the tile after the gap
    // starts with 2, so both joins match.
    EXPECT_TRUE(log.Contains("lastDomino.SideValueB 2 ,selectedDomino.SideValueA 2 , nextDomino.SideValueA 2 , "
                             "selectedDomino.SideValueB 2"));
    EXPECT_EQ(CurrentLevel(h), 1);
    EXPECT_EQ(StoredLevel(h), 0) << "the save is written in the tick after the level end";
    h.Frames(1);
    const auto stored = h.Game.StoredProgress();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GameData.ReferenceGameData.CurrentLevelIndex->Value(), 1);
    EXPECT_TRUE(stored->GameData.ValueGameData.IsTutorialMode) << "no gap was walked up to, so the tutorial stop is still to come";

    h.TapMenuControl(GameHarness::EMenuControl::NextLevel);
    ASSERT_TRUE(h.RunUntil([&] { return log.Contains("OnNextLevelButton"); }, 1)) << "the tap reached the control";
    // The black screen covers the change of scene; the next level then waits for its first tap.
    h.StartLevel();
    EXPECT_EQ(h.Stage(), GameHarness::EGameStage::GameStart);
    EXPECT_EQ(CurrentLevel(h), 1);
    // Still one, so starting level 1 did not report level 0 as completed again.
    EXPECT_EQ(log.Count("LEVEL_COMPLETED"), 1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

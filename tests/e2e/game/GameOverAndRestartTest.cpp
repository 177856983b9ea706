/*
 * Drives level 0 into a loss by overwriting its one pool tile with a wrong one and tapping it. One
 * test follows the loss from the tap to the character's drop and times the stages against the
 * tap's frame. The other goes on to tap retry, compares the rebuilt track with the values read
 * before the loss, and then wins the level. StartLevel comes first in both, because the world and
 * the pool are read directly afterwards.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/ecs/components/DelayedDestroyComponent.h"
#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/components/track/PositionComponent.h"
#include "game/views/FinishView.h"
#include "game/views/PlayerView.h"
#include "e2e/game/GameHarness.h"
#include "support/ScratchDirectory.h"

using engine::ecs::Inc;
using ECS::Game::Components::EGameStage;
using ECS::Game::Systems::DominoComponent;
using ECS::Game::Systems::PositionComponent;
using ECS::Utils::Extensions::MonoLinkComponent;
using ECS::Game::Views::DominoView;
using ECS::Game::Views::PlayerView;

namespace {

// Lists the track's tiles by place, whatever order the filter gives them in. Tiles waiting for
// delayed destruction are left out, so a dying tile can't overwrite the one that replaced it at
// the same index. A place without a tile keeps {-9, -9}: tiles at 0 and 2 alone give three entries
// with that marker in the middle. With no tiles, last stays -1 and the list is empty.
std::vector<DominoComponent> TrackValues(GameHarness& h) {
    auto& tiles = h.World()->GetFilter<Inc<MonoLinkComponent<DominoView>, DominoComponent, PositionComponent>,
                                       engine::ecs::Exc<ECS::Game::Components::DelayedDestroyComponent>>();
    std::vector<DominoComponent> values(64, DominoComponent{-9, -9});
    int last = -1;
    for (uint32_t i = 0; i < tiles.Count(); ++i) {
        const int index = tiles.Get<PositionComponent>(i).Value;
        if (index < 0 || index >= 64) continue;
        values[static_cast<size_t>(index)] = tiles.Get<DominoComponent>(i);
        last = std::max(last, index);
    }
    values.resize(static_cast<size_t>(last + 1));
    return values;
}

// Needs a scene that holds a PlayerView, as after StartLevel.
PlayerView& Player(GameHarness& h) { return *h.App.Scenes().FindObjectOfType<PlayerView>(); }

// The local window stack from the bottom: the HUD ("GetType") under the in-game menu.
std::vector<std::string> LocalWindowNames(GameHarness& h) {
    std::vector<std::string> names;
    const auto& windows = h.LocalWindows().Windows();
    // The test compares i before lowering it, so the unsigned index runs from Count() - 1 down to
    // 0 and an empty stack gives no names.
    for (size_t i = windows.Count(); i-- > 0;) names.push_back(windows.At(i)->Name());
    return names;
}

} // namespace

TEST(GameOverTest, WrongTileSwaysThenTheRunEndsAfterTheTransition) {
    engine::LogCapture log;
    GameHarness h;
    h.StartLevel();
    const std::string storedBefore = ScratchDirectory::Read(h.Game.ProgressFile());
    // A tile whose side A does not continue the gap's left neighbour: make one by hand in the
    // pool of level 0 (it offers only the right tile).
    auto& pool = h.World()->GetFilter<Inc<DominoComponent, ECS::Game::Systems::InPoolComponent>>();
    ASSERT_EQ(pool.Count(), 1u);
    // Side A, 6, would have to continue the 2 of {5, 2}, and side B, 1, would have to meet another
    // 2, so neither end fits.
    pool.Get<DominoComponent>(0) = DominoComponent{6, 1};
    DominoView* wrong = h.PoolTile({6, 1});
    ASSERT_NE(wrong, nullptr);
    h.TapTile({6, 1});
    h.Frames(1);
    // The frame that took the tap has just run; the 0.6 s and 1.4 s below count from this reading,
    // with 0.05 s, or three frames, of slack.
    const double tapTime = h.App.GetTime().TimeSinceStart();
    EXPECT_EQ(h.Stage(), EGameStage::EnterGameOverTransition) << "the wrong placement asks for the transition in its tick";
    h.Frames(1);
    EXPECT_EQ(h.Stage(), EGameStage::InGameOverTransition);
    EXPECT_TRUE(Player(h).Animator->IsTriggerSet("OnFear"));

    // The sway starts 0.6 s after the placement; the tile lies in the gap meanwhile.
    ASSERT_TRUE(h.RunUntil([&] { return wrong->Animator->CurrentStateName() == "Sway"; }, 2));
    EXPECT_NEAR(h.App.GetTime().TimeSinceStart() - tapTime, 0.6, 0.05);
    EXPECT_EQ(wrong->Entity.Get<PositionComponent>().Value, 4);

    // Game over follows about 0.8 s after the sway began, 1.4 s less 0.6 s.
    ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::GameOver; }, 3));
    EXPECT_NEAR(h.App.GetTime().TimeSinceStart() - tapTime, 1.4, 0.05);
    // The menu went back and came again, now with the retry control: still one menu over the HUD.
    EXPECT_EQ(LocalWindowNames(h), (std::vector<std::string>{"GetType", "InGameMenu"}));
    EXPECT_TRUE(h.Menu().RetryContainer->ActiveInHierarchy());
    EXPECT_TRUE(wrong->rotationPath.IsActive()) << "every tile tips over";
    const glm::vec3 before = Player(h).GetTransform().Position();
    // These 60 frames are one second: 0.45 s of waiting and about 0.55 s of falling.
    h.Frames(60);
    EXPECT_FALSE(Player(h).Body->IsKinematic()) << "0.45 s after the fall the character drops under physics";
    EXPECT_LT(Player(h).GetTransform().Position().y, before.y - 0.5f);
    EXPECT_EQ(ScratchDirectory::Read(h.Game.ProgressFile()), storedBefore) << "a failed run writes nothing";
}

TEST(RestartTest, RetryRebuildsTheTrackAndResetsTheCharacter) {
    GameHarness h;
    h.StartLevel();
    // Has to be read before the tap, since the wrong tile takes a place on the track.
    const auto original = TrackValues(h);
    auto& pool = h.World()->GetFilter<Inc<DominoComponent, ECS::Game::Systems::InPoolComponent>>();
    pool.Get<DominoComponent>(0) = DominoComponent{6, 1};
    h.TapTile({6, 1});
    ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::GameOver; }, 3));
    // Long enough for the character to be falling under physics, so that the kinematic check after
    // the retry proves a reset.
    h.Frames(60);

    engine::LogCapture log;
    h.TapMenuControl(GameHarness::EMenuControl::Retry);
    ASSERT_TRUE(h.RunUntil([&] { return log.Contains("OnRestart"); }, 1));
    // The tap's frame restarts the level; the menu shows its level-start content again (tap to
    // play, the retry control gone) two frames later.
    EXPECT_EQ(h.Stage(), EGameStage::GameStart);
    EXPECT_TRUE(Player(h).Body->IsKinematic());
    h.Frames(1);
    EXPECT_TRUE(h.Menu().RetryContainer->ActiveInHierarchy());
    EXPECT_FALSE(h.Menu().PlayButton->ActiveInHierarchy());
    h.Frames(1);
    EXPECT_FALSE(h.Menu().RetryContainer->ActiveInHierarchy()) << "the menu reopens two frames after the restart";
    EXPECT_TRUE(h.Menu().PlayButton->ActiveInHierarchy());
    EXPECT_EQ(LocalWindowNames(h).back(), "InGameMenu");
    ASSERT_TRUE(h.RunUntil([&] { return h.ActivePoolTiles() == 1; }, 2));
    EXPECT_EQ(TrackValues(h), original) << "the same level again, the wrong tile gone";
    // Exactly one finish shows that the old one did not stay beside the rebuilt one.
    EXPECT_EQ(h.World()->GetFilter<Inc<MonoLinkComponent<ECS::Game::Views::FinishView>>>().Count(), 1u);
    const auto player = ECS::Utils::Extensions::EcsExtensions::GetEntity<ECS::Game::Components::Flags::PlayerComponent>(*h.World())
                            .Get<ECS::Game::Components::Flags::PlayerComponent>();
    EXPECT_EQ(player.CurrentDominoPositionIndex, 0);
    EXPECT_EQ(player.OvercomeProgress, 0.0f);

    // And the level can be won from there.
    h.TapTile({2, 2});
    // The pool offers this tile only after the first is placed, and TapTile fails when the tile is
    // not there.
    ASSERT_TRUE(h.RunUntil([&] { return h.PoolTile({5, 2}) != nullptr; }, 2));
    h.TapTile({5, 2});
    EXPECT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::LevelCompleted; }, 30));
}

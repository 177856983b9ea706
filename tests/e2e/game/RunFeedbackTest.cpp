/*
 * Checks what a run shows and records for the player: why it was lost, which numbers a gap asks
 * for, how a tapped tile moves and what a win leaves behind. Each test starts level 0 in a harness
 * of its own, so nothing carries over between them. Taps go in through the harness or its
 * platform, frames are run, and the outcome is then read from components, log lines and views.
 * Several checks depend on the exact frame, so adding or removing a frame can change what they
 * test.
 */
#include <gtest/gtest.h>

#include <map>

#include "e2e/game/GameHarness.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/ecs/components/DelayedDestroyComponent.h"
#include "game/ecs/components/InTweenComponent.h"
#include "game/ecs/components/RunOutcomeComponents.h"
#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/components/track/LastComponent.h"
#include "game/ecs/components/track/NextComponent.h"
#include "game/ecs/components/track/PositionComponent.h"
#include "game/views/FinishView.h"
#include "game/views/GapHintView.h"
#include "game/views/MismatchFlash.h"
#include "game/views/PlayerView.h"
#include "services/CommonPlayerData/GameDataComponent.h"

using engine::ecs::Inc;
using ECS::Game::Components::ELossReason;
using ECS::Game::Components::EGameStage;
using ECS::Game::Components::LevelResultComponent;
using ECS::Game::Components::LossReasonComponent;
using ECS::Game::Systems::DominoComponent;
using ECS::Game::Systems::InPoolComponent;
using ECS::Game::Systems::PositionComponent;
using ECS::Game::Views::DominoView;
using ECS::Utils::Extensions::MonoLinkComponent;

namespace {

// Null stands for none and for more than one, so a duplicate fails the caller's check just as a
// missing component does. The pointer refers to the component inside the world and is meant to be
// read before more frames run.
template <class T>
const T* Single(GameHarness& h) {
    auto& filter = h.World()->GetFilter<Inc<T>>();
    return filter.Count() == 1 ? &filter.template Get<T>(0) : nullptr;
}

// Call it after StartLevel, as it takes the filter's first entry without asking whether there is
// one. With the flag left on, the walker would stop for the tutorial at the open gap and the run
// would not be lost there.
void TutorialOff(GameHarness& h) {
    auto& progress = h.World()->GetFilter<Inc<ECS::Game::Components::GameDataComponent>>();
    progress.Get<ECS::Game::Components::GameDataComponent>(0).ValueGameData.IsTutorialMode = false;
}

} // namespace

// Level 0's first gap lies between {5, 2} and {2, ...}: it needs 2 at both ends. A wrong tile
// records which ends did not fit, and those halves (only those) turn red once it has landed.
TEST(RunFeedbackTest, AWrongTileSaysWhichEndsDidNotFitAndShowsThemRed) {
    // Against a need of 2 at both ends, {6, 1} misses twice, {6, 2} only with its A side and {2,
    // 6} only with its B side.
    const struct {
        DominoComponent Tile;
        bool WrongA, WrongB;
    } cases[] = {{{6, 1}, true, true}, {{6, 2}, true, false}, {{2, 6}, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tile.SideValueA << "|" << c.Tile.SideValueB);
        GameHarness h;
        h.StartLevel();
        auto& pool = h.World()->GetFilter<Inc<DominoComponent, InPoolComponent>>();
        pool.Get<DominoComponent>(0) = c.Tile;
        // Fetched before the tap, because PoolTile searches only among tiles that are in the pool.
        DominoView* tile = h.PoolTile(c.Tile);
        h.TapTile(c.Tile);
        h.Frames(1);
        // The reason is already recorded in the tick of the placement, well before the tile lands
        // or the stage reaches GameOver.
        const LossReasonComponent* reason = Single<LossReasonComponent>(h);
        ASSERT_NE(reason, nullptr);
        EXPECT_EQ(reason->Reason, ELossReason::WrongTile);
        EXPECT_EQ(reason->NeededA, 2);
        EXPECT_EQ(reason->NeededB, 2);
        EXPECT_EQ(reason->WrongA(), c.WrongA);
        EXPECT_EQ(reason->WrongB(), c.WrongB);

        auto* flash = tile->GetGameObject().GetComponent<ECS::Game::Views::MismatchFlash>();
        ASSERT_NE(flash, nullptr);
        EXPECT_FALSE(flash->Red()) << "not while the tile is still flying";
        ASSERT_TRUE(h.RunUntil([&] { return flash->Red(); }, 1));
        const auto materials = tile->_meshRenderer->GetMaterials();
        // Comparing with the expected flag tests both directions: for {6, 2} the material of side
        // A must be the mismatch one and that of side B must not.
        EXPECT_EQ(materials[static_cast<size_t>(tile->IndexSideA)]->Name == "Mismatch", c.WrongA);
        EXPECT_EQ(materials[static_cast<size_t>(tile->IndexSideB)]->Name == "Mismatch", c.WrongB);
        // This is 2.5 s at 60 frames per second. Game over comes about 1.4 s after the tap, so the
        // red also has to outlast that change of stage.
        h.Frames(150);
        EXPECT_TRUE(flash->Red()) << "after the blinking the wrong ends stay red";

        ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::GameOver; }, 3));
        h.TapMenuControl(GameHarness::EMenuControl::Retry);
        ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::GameStart; }, 1));
        EXPECT_EQ(h.World()->GetFilter<Inc<LossReasonComponent>>().Count(), 0u) << "the reason goes with the restart";
    }
}

// Without the tutorial stop the walker goes on into an unfilled gap: the reason says so.
TEST(RunFeedbackTest, WalkingIntoAnEmptyGapIsTheReasonGiven) {
    GameHarness h;
    h.StartLevel();
    TutorialOff(h);
    // Fills only the first gap; the second stays open because the {5, 2} that follows in the pool
    // is not tapped.
    h.TapTile({2, 2});
    ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::GameOver; }, 30));
    const LossReasonComponent* reason = Single<LossReasonComponent>(h);
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(reason->Reason, ELossReason::EmptyGap);
}

// One tap per landing: while a placed tile flies, further taps are not taken, its pool slot
// stays and the pool is not refilled; once it has landed the slot goes and the next tile comes.
TEST(RunFeedbackTest, TapsDuringAFlightAreNotTakenAndThePoolClosesUpAfterTheLanding) {
    engine::LogCapture log;
    GameHarness h;
    h.StartLevel();
    DominoView* first = h.PoolTile({2, 2});
    ASSERT_NE(first, nullptr);
    engine::GameObject* slot = first->PoolContainer;
    const glm::vec2 where = h.ScreenOf(*first);
    h.TapTile({2, 2});
    h.Frames(1);
    // A placement logs this text once, so its count tells how many taps were taken.
    ASSERT_EQ(log.Count("lastDomino.SideValueB"), 1);
    auto& flying = h.World()->GetFilter<Inc<ECS::Game::Components::InTweenComponent>>();
    int framesInFlight = 0;
    // The cap of 60 frames ends the loop if the flight does not finish, and the check for about 30
    // frames then fails.
    while (flying.Count() > 0 && framesInFlight < 60) {
        EXPECT_EQ(first->PoolContainer, slot) << "the slot is kept while the tile flies";
        EXPECT_EQ(h.ActivePoolTiles(), 0) << "no new tile slides under the finger";
        // Queued at the remembered spot, since TapTile would look a tile up and aim at wherever it
        // is now.
        h.Platform->QueueTap(where);
        h.Frames(1);
        ++framesInFlight;
    }
    // 30 frames at 60 per second make the half second. The frame that took the tap ran before the
    // loop and is not counted, hence the slack of one.
    EXPECT_NEAR(framesInFlight, 30, 1) << "half a second of flight";
    EXPECT_EQ(log.Count("lastDomino.SideValueB"), 1) << "no tap was taken during the flight";
    EXPECT_EQ(first->PoolContainer, nullptr);
    EXPECT_EQ(first->_meshRenderer->Layer, engine::RenderLayers::Default) << "landed, the tile is part of the scene";
    ASSERT_TRUE(h.RunUntil([&] { return h.PoolTile({5, 2}) != nullptr; }, 0.2));
}

// Every empty place shows the numbers its neighbours ask for; filling a gap takes its hints away.
TEST(RunFeedbackTest, EachGapShowsTheNumbersItsEndsNeed) {
    GameHarness h;
    h.StartLevel();
    h.Frames(1);
    auto& track = h.World()->GetFilter<Inc<MonoLinkComponent<DominoView>, DominoComponent, PositionComponent>,
                                       engine::ecs::Exc<InPoolComponent, ECS::Game::Components::DelayedDestroyComponent>>();
    std::map<int, DominoComponent> byIndex;
    // The filter's order need not be the order of places, so all values are gathered before any
    // gap looks at its neighbours.
    for (uint32_t k = 0; k < track.Count(); ++k) byIndex[track.Get<PositionComponent>(k).Value] = track.Get<DominoComponent>(k);
    int gaps = 0;
    for (uint32_t k = 0; k < track.Count(); ++k) {
        if (!(track.Get<DominoComponent>(k) == DominoComponent::Empty)) continue;
        const int i = track.Get<PositionComponent>(k).Value;
        // Place 0 has nothing before it and is not counted as a gap.
        if (i == 0) continue;
        const auto* hints = track.Get<MonoLinkComponent<DominoView>>(k).View->GapHints;
        ASSERT_NE(hints, nullptr);
        // A neighbour that is absent or itself empty asks for nothing, which the hints show as -1.
        // The count comes first because operator[] would add an entry for a missing place. For the
        // gap after {5, 2} with a 2 following, both hints are 2.
        const auto real = [&](int at) { return byIndex.count(at) && !(byIndex[at] == DominoComponent::Empty); };
        EXPECT_EQ(hints->ShownA(), real(i - 1) ? byIndex[i - 1].SideValueB : -1) << i;
        EXPECT_EQ(hints->ShownB(), real(i + 1) ? byIndex[i + 1].SideValueA : -1) << i;
        ++gaps;
    }
    EXPECT_EQ(gaps, 2) << "level 0 has two gaps";
    const auto* tile = h.PoolTile({2, 2});
    EXPECT_EQ(tile->GapHints->ShownA(), -1) << "a pool tile shows no hints";
}

// A won level: the walker walks on to the chest, the lid opens on arrival and the dance comes
// after; the result holds the level's own figures.
TEST(RunFeedbackTest, AWonLevelWalksToTheChestAndRecordsWhatTheLevelWas) {
    GameHarness h;
    h.StartLevel();
    h.TapTile({2, 2});
    ASSERT_TRUE(h.RunUntil([&] { return h.PoolTile({5, 2}) != nullptr; }, 2));
    h.TapTile({5, 2});
    ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::LevelCompleted; }, 30));
    const LevelResultComponent* result = Single<LevelResultComponent>(h);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->LevelIndex, 0);
    EXPECT_EQ(result->TilesPlaced, 2);
    EXPECT_EQ(result->NextLevelIndex, 1);
    EXPECT_GT(result->NextGaps, 0);

    auto* finish = h.App.Scenes().FindObjectOfType<ECS::Game::Views::FinishView>();
    auto* player = h.App.Scenes().FindObjectOfType<ECS::Game::Views::PlayerView>();
    ASSERT_TRUE(finish && player);
    EXPECT_NE(finish->ChestAnimation->CurrentStateName(), "Open") << "the lid waits for the walker";
    EXPECT_FALSE(player->Animator->IsTriggerSet("OnDance"));
    // Either sign will do, the trigger still set or the state already entered, so the wait does
    // not depend on which one a frame ends with.
    ASSERT_TRUE(h.RunUntil([&] { return finish->ChestAnimation->IsTriggerSet("OnOpen") || finish->ChestAnimation->CurrentStateName() == "Open"; }, 1));
    const glm::vec3 at = player->GetTransform().Position(), goal = finish->ApproachPoint();
    // Only x and z are compared, so a difference in height between the walker and the approach
    // point does not matter.
    EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(goal.x, goal.z)), 0.0f, 0.05f) << "the walker stands at the chest";
    ASSERT_TRUE(h.RunUntil([&] { return player->Animator->IsTriggerSet("OnDance") || player->Animator->CurrentStateName() == "Dance"; }, 1));
}

// The frame that takes a tap already draws the tile on its way: the player sees the answer to a
// tap in the next picture, not one picture later.
TEST(RunFeedbackTest, ATappedTileLeavesThePoolInTheFrameThatTookTheTap) {
    GameHarness h;
    h.StartLevel();
    DominoView* tile = h.PoolTile({2, 2});
    ASSERT_NE(tile, nullptr);
    const glm::vec3 before = tile->DominoViewRoot->Position();
    h.TapTile({2, 2});
    h.Frames(1);
    // Asserted first, so that a tap that was missed is not mistaken for a tile that was slow to
    // move.
    ASSERT_TRUE(h.World()->GetFilter<Inc<ECS::Game::Components::InTweenComponent>>().Count() == 1) << "the tap was taken";
    EXPECT_GT(glm::distance(tile->DominoViewRoot->Position(), before), 0.01f) << "the tile has not moved yet";
}

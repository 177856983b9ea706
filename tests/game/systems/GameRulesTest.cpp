/*
 * Plays the game headless through GameHarness and checks its rules by reading the world between
 * ticks. A test that needs its own track rewrites level 0 in a temporary asset directory and must
 * do so before it constructs the harness on that directory. It then starts the level or raises a
 * stage change by hand, taps tiles, advances frames and reads the stage, the marks around the gap
 * or the walker's progress. Two tests also run the level solver on the same configuration and
 * compare its ticks with the running game, so a change to the game's timing has to be matched in
 * the solver's model.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "e2e/game/GameHarness.h"
#include "engine/core/Log.h"
#include "game/config/TempAssets.h"
#include "game/ecs/components/DelayedDestroyComponent.h"
#include "game/ecs/components/RuntimeDataComponent.h"
#include "game/ecs/components/events/ChangeStageComponent.h"
#include "game/ecs/components/flags/PlayerComponent.h"
#include "game/ecs/components/track/LastComponent.h"
#include "game/ecs/components/track/NextComponent.h"
#include "game/ecs/components/track/PositionComponent.h"
#include "game/config/ConfigAssets.h"
#include "game/config/ConfigsExtensions.h"
#include "game/rules-model/LevelSolver.h"
#include "game/systems/PlaceDominoSystem.h"
#include "game/views/MarkerViews.h"

using engine::ecs::Exc;
using engine::ecs::Inc;
using ECS::Game::Components::EGameStage;
using ECS::Game::Components::Flags::PlayerComponent;
using ECS::Game::Systems::DominoComponent;
using ECS::Game::Systems::LastComponent;
using ECS::Game::Systems::NextComponent;
using ECS::Game::Systems::PlaceDominoSystem;
using ECS::Game::Systems::PositionComponent;

namespace {

// A level whose tiles stand at `positions` (values continue each other), speed `speed`, pool
// `pool`.
void WriteLevel0(const TempAssets& assets, const std::vector<int>& positions, float speed,
                 const std::vector<std::pair<int, int>>& pool, int maxDominoes) {
    // The keys assigned here replace what the level file held under them; its other keys keep
    // their values.
    assets.Edit("levels/Level_0.json", [&](nlohmann::json& level) {
        // A single key leaves nothing to interpolate towards, so the tests can count on one speed
        // for the whole run.
        level["PlayerMoveSpeed"]["Curve"] = nlohmann::json::array({{{"Time", 0}, {"Value", speed}}});
        auto elements = nlohmann::json::array();
        // Both sides are 3, so neighbours match wherever the tiles stand and {3, 3} fits a gap
        // between two of them. A tile such as {3, 5} fits only where nothing constrains its side
        // B.
        for (int p : positions) elements.push_back({{"Position", p}, {"ValueSideA", 3}, {"ValueSideB", 3}});
        level["LevelElements"] = elements;
        auto items = nlohmann::json::array();
        for (auto [a, b] : pool) items.push_back({{"ValueSideA", a}, {"ValueSideB", b}});
        level["PlayerPoolSequence"] = {{"MaxDominoes", maxDominoes}, {"Elements", items}};
    });
}

// The game on these assets, letting a level load that no one could win (the rule under test
// needs it: no gap to tap into, or a walk into an empty place).
GameHarness::HeadlessGameDesc Unchecked(const TempAssets& assets) {
    GameHarness::HeadlessGameDesc desc = GameHarness::Desc(assets.Dir(), 7);
    desc.AllowUnwinnableLevels = true;
    return desc;
}

// Gives the place of the tile carrying the Last or Next mark, or -1 when no tile carries it. The
// two filters are different types, so both are cast to their common base to let one reference bind
// to either. Only the first match is read; a second marked tile would go unnoticed here.
int MarkedIndex(GameHarness& h, bool last) {
    auto& marked = last ? static_cast<engine::ecs::FilterBase&>(h.World()->GetFilter<Inc<PositionComponent, LastComponent>>())
                        : static_cast<engine::ecs::FilterBase&>(h.World()->GetFilter<Inc<PositionComponent, NextComponent>>());
    if (marked.Count() == 0) return -1;
    return marked.GetEntity(0).Get<PositionComponent>().Value;
}

// Returns a copy, so a caller can keep a snapshot, run more frames and compare it with a later
// call.
PlayerComponent Player(GameHarness& h) {
    return ECS::Utils::Extensions::EcsExtensions::GetEntity<PlayerComponent>(*h.World()).Get<PlayerComponent>();
}

} // namespace

TEST(PlacementRuleTest, ATileContinuesBothNeighboursUnlessOneIsEmpty) {
    struct Case {
        DominoComponent last, selected, next;
        bool fits;
    };
    const DominoComponent empty = DominoComponent::Empty;
    // Side A must equal the previous tile's side B, and side B the next tile's side A: {4, 6} fits
    // between {3, 4} and {6, 1}. {6, 4} holds the same numbers but is refused, because the check
    // does not try a tile the other way round. An empty neighbour lifts only its own side's
    // condition: {2, 5} after {2, 5} still fails, as 2 is not 5.
    for (const Case& c : {Case{{3, 4}, {4, 6}, {6, 1}, true}, Case{{3, 4}, {6, 4}, {6, 1}, false},
                          Case{{3, 4}, {4, 5}, {6, 1}, false}, Case{{3, 4}, {4, 2}, empty, true},
                          Case{empty, {1, 6}, {6, 1}, true}, Case{{2, 5}, {2, 5}, empty, false}})
        EXPECT_EQ(PlaceDominoSystem::Matches(c.last, c.selected, c.next), c.fits)
            << c.selected.SideValueA << "," << c.selected.SideValueB;
}

TEST(GapBookkeepingTest, AGapBeforeTheLastTileHasNoNextMarkAfterTheBuild) {
    TempAssets assets;
    // Place 3 is the gap. The 5 on side B of the pool tile would clash with the 3 on place 4, so
    // winning with it shows that side B was not compared with anything.
    WriteLevel0(assets, {0, 1, 2, 4}, 1.0f, {{3, 5}}, 1);
    GameHarness h(assets.Dir());
    h.StartLevel();
    EXPECT_EQ(MarkedIndex(h, true), 2);
    EXPECT_EQ(MarkedIndex(h, false), -1) << "the last tile was not settled yet when the gap was computed";
    // So any side B fits that place: {3, 5} is placed and the level is won.
    h.TapTile({3, 5});
    EXPECT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::LevelCompleted; }, 10));
}

TEST(GapBookkeepingTest, AfterAPlacementTheNextGapIsMarkedOnBothSides) {
    TempAssets assets;
    // The gaps are places 2 and 4. The marks start on 1 and 3, around the first gap, and must move
    // to 3 and 5 once it is filled. The low speed gives the walker a long way to go while the test
    // taps.
    WriteLevel0(assets, {0, 1, 3, 5, 6}, 0.5f, {{3, 3}, {3, 3}}, 2);
    GameHarness h(assets.Dir());
    h.StartLevel();
    EXPECT_EQ(MarkedIndex(h, true), 1);
    EXPECT_EQ(MarkedIndex(h, false), 3);
    // The pool fills over some frames, so the tap waits until both tiles are there.
    ASSERT_TRUE(h.RunUntil([&] { return h.ActivePoolTiles() == 2; }, 1));
    h.Frames(1);
    h.TapTile({3, 3});
    h.Frames(2);
    EXPECT_EQ(MarkedIndex(h, true), 3);
    EXPECT_EQ(MarkedIndex(h, false), 5);
}

TEST(WalkTest, ALongFrameStillCrossesOnlyOneTile) {
    TempAssets assets;
    // With no gap and no pool tile there is nothing to tap, so the stage change to Play is raised
    // by hand instead of through a first tap.
    WriteLevel0(assets, {0, 1, 2, 3, 4, 5}, 1.0f, {}, 1);
    GameHarness h(Unchecked(assets));
    h.UntilWorldBuilt();
    h.Frames(2);
    ECS::Game::Systems::RaiseStageChange(*h.World(), EGameStage::Play);
    // Lets the stage request take effect in a frame of normal length, so the long frame below
    // contains walking only.
    h.Frames(1);
    // The cap must be raised before the long frame runs. With a cap below 2.5 the step would be
    // shortened, and the test might not carry the walker past the end of a tile at all.
    h.App.GetTime().SetMaximumDeltaTime(5.0f);
    h.Platform->SetFrameSeconds(2.5);
    h.Frames(1);
    EXPECT_EQ(Player(h).CurrentDominoPositionIndex, 1);
    EXPECT_EQ(Player(h).OvercomeProgress, 0.0f) << "what exceeds 1 is dropped";
}

TEST(WalkTest, SteppingOntoAnEmptyPlaceAsksForTheTransitionOnce) {
    TempAssets assets;
    // Place 1 is empty, and with no pool tile it stays so; the walker has to run into it.
    WriteLevel0(assets, {0, 2}, 4.0f, {}, 1);
    GameHarness h(Unchecked(assets));
    h.UntilWorldBuilt();
    h.Frames(2);
    // With the tutorial flag set, the run could be halted before the gap, and the walker would
    // never step onto the empty place.
    ECS::Utils::Extensions::EcsExtensions::GetEntity<ECS::Game::Components::GameDataComponent>(*h.World())
        .Get<ECS::Game::Components::GameDataComponent>()
        .ValueGameData.IsTutorialMode = false;
    ECS::Game::Systems::RaiseStageChange(*h.World(), EGameStage::Play);
    ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::EnterGameOverTransition; }, 2));
    // The index stays on the last tile that exists; the empty place 1 is never recorded as the
    // current one.
    EXPECT_EQ(Player(h).CurrentDominoPositionIndex, 0);
    // The requested stage lasts one tick and then gives way to the inner one, so the check above
    // has to catch it on the way.
    h.Frames(1);
    EXPECT_EQ(h.Stage(), EGameStage::InGameOverTransition);
    const PlayerComponent stopped = Player(h);
    h.Frames(10);
    EXPECT_EQ(Player(h).OvercomeProgress, stopped.OvercomeProgress) << "the character no longer moves";
}

TEST(StageTest, TwoRequestsInOneTickApplyInOrderWithBothSideEffects) {
    GameHarness h;
    h.StartLevel();
    auto* fader = h.App.Scenes().FindObjectOfType<ECS::Game::Views::FaderView>(true);
    ECS::Game::Systems::RaiseStageChange(*h.World(), EGameStage::Tutorial);
    ECS::Game::Systems::RaiseStageChange(*h.World(), EGameStage::Play);
    h.Frames(1);
    EXPECT_EQ(h.Stage(), EGameStage::Play);
    EXPECT_FALSE(fader->GetGameObject().ActiveSelf()) << "shown by Tutorial, hidden again by Play";
    // The same two requests in reverse order. Together the halves show that the later request
    // decides both the stage and the fader, and that neither stage has priority over the other.
    ECS::Game::Systems::RaiseStageChange(*h.World(), EGameStage::Play);
    ECS::Game::Systems::RaiseStageChange(*h.World(), EGameStage::Tutorial);
    h.Frames(1);
    EXPECT_EQ(h.Stage(), EGameStage::Tutorial);
    EXPECT_TRUE(fader->GetGameObject().ActiveSelf());
}

TEST(StageTest, ARequestForTheInnerTransitionStageFailsAfterWritingIt) {
    GameHarness h;
    h.StartLevel();
    // The walk test sees the game reach this stage by itself, one tick after
    // EnterGameOverTransition. Raised as a request it throws, but the stage value has already been
    // written by then. The exception leaves the tick partway, so the test only reads the stage
    // afterwards and runs no more frames.
    ECS::Game::Systems::RaiseStageChange(*h.World(), EGameStage::InGameOverTransition);
    EXPECT_THROW(h.Frames(1), std::out_of_range);
    EXPECT_EQ(h.Stage(), EGameStage::InGameOverTransition);
}

TEST(TutorialTest, AFittingTapKeepsTheTutorialSoTheStopComesOnceBeforeTheNextGap) {
    // Level 0: gaps on places 4 and 8; the first tap starts the run and fills place 4.
    GameHarness h;
    h.StartLevel();
    // Looks the flag up on each call, so the checks before and after the stop see its current
    // value.
    auto tutorial = [&] {
        return ECS::Utils::Extensions::EcsExtensions::GetEntity<ECS::Game::Components::GameDataComponent>(*h.World())
            .Get<ECS::Game::Components::GameDataComponent>()
            .ValueGameData.IsTutorialMode;
    };
    h.TapTile({2, 2});
    h.Frames(1);
    EXPECT_EQ(h.Stage(), EGameStage::Play);
    EXPECT_TRUE(tutorial()) << "a fitting tile does not end the tutorial";
    // Play was confirmed just above, so this waits for a new entry into Tutorial and cannot be
    // satisfied by an earlier one.
    ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::Tutorial; }, 12));
    EXPECT_FALSE(tutorial()) << "the stop ends it";
    const PlayerComponent at = Player(h);
    // Place 7 is the tile before the gap on place 8, and the stop comes halfway across it. The
    // walker advances in whole ticks, so the progress is checked as a range starting at 0.5 and
    // not as an exact value.
    EXPECT_EQ(at.CurrentDominoPositionIndex, 7);
    EXPECT_GE(at.OvercomeProgress, 0.5f);
    EXPECT_LT(at.OvercomeProgress, 0.55f);
    h.Frames(30);
    EXPECT_EQ(Player(h).OvercomeProgress, at.OvercomeProgress) << "the character waits";
    h.TapTile({5, 2});
    h.Frames(1);
    EXPECT_EQ(h.Stage(), EGameStage::Play);
    EXPECT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::LevelCompleted; }, 15));
}

TEST(PoolTest, TheTickThatCompletesALevelDrawsNoTileOfTheNextLevel) {
    // Level 0 has no gaps and an empty pool sequence; level 1 (the shipped one) has two pool
    // tiles. When the character reaches the finish the progress already names level 1.
    TempAssets assets;
    WriteLevel0(assets, {0, 1, 2}, 4.0f, {}, 1);
    GameHarness h(Unchecked(assets));
    h.UntilWorldBuilt();
    h.Frames(2);
    ECS::Game::Systems::RaiseStageChange(*h.World(), EGameStage::Play);
    ASSERT_TRUE(h.RunUntil([&] { return h.Stage() == EGameStage::LevelCompleted; }, 5));
    // Tiles already waiting for their delayed destruction are left out, so a leftover of the
    // finished level would not count as a newly drawn one. The same filter is counted again after
    // 30 more frames.
    auto& pool = h.World()->GetFilter<Inc<DominoComponent, ECS::Game::Systems::InPoolComponent>,
                                      Exc<ECS::Game::Components::DelayedDestroyComponent>>();
    const auto runtime = ECS::Utils::Extensions::EcsExtensions::GetEntity<ECS::Game::Components::RuntimeDataComponent>(*h.World());
    EXPECT_EQ(pool.Count(), 0u);
    // The counter is checked as well as the pool, because a tile drawn and removed again would
    // still have raised it.
    EXPECT_EQ(runtime.Get<ECS::Game::Components::RuntimeDataComponent>().TakenFromPoolThisLevel, 0);
    h.Frames(30);
    EXPECT_EQ(pool.Count(), 0u) << "nothing joins the pool under the level-completed screen";
}

TEST(TutorialTest, ATapInTheTickTheCharacterReachesTheStopIsJudgedAgainstTheGapItFills) {
    // Level 0 with a wrong tile beside the fitting one for its second gap (place 8). The stop
    // comes in tick `stop` after the first tap; a tap one tick before, in that very tick or one
    // tick after it (during the stop) must leave a level that ends: won with the fitting tile,
    // lost (game over, retry offered) with the wrong one.
    TempAssets assets;
    // The pool shows two tiles at a time. {2, 2} and {1, 1} come first, and {5, 2} follows when
    // {2, 2} has been used, so the wrong and the fitting tile are both on offer for the second
    // gap.
    assets.Edit("levels/Level_0.json", [](nlohmann::json& level) {
        level["PlayerPoolSequence"] = {{"MaxDominoes", 2},
                                       {"Elements", {{{"ValueSideA", 2}, {"ValueSideB", 2}},
                                                     {{"ValueSideA", 1}, {"ValueSideB", 1}},
                                                     {{"ValueSideA", 5}, {"ValueSideB", 2}}}}};
    });
    // The fatal ASSERT macros need a function returning void, so the harness is passed in by
    // reference and not returned.
    auto startRun = [&](GameHarness& h) {
        h.StartLevel();
        ASSERT_TRUE(h.RunUntil([&] { return h.ActivePoolTiles() == 2; }, 1));
        h.TapTile({2, 2});
        h.Frames(1);
        ASSERT_EQ(h.Stage(), EGameStage::Play);
    };
    int stop = 0;
    {
        GameHarness h(assets.Dir());
        startRun(h);
        // The predicate counts its own calls, so `stop` ends as the number of the check that first
        // saw the Tutorial stage. Measuring it keeps the test valid when the speed or the frame
        // length changes.
        ASSERT_TRUE(h.RunUntil([&] { return ++stop, h.Stage() == EGameStage::Tutorial; }, 12)) << static_cast<int>(h.Stage());
    }
    // The level validator's model puts the stop in the same tick.
    const auto config = Runtime::DataBase::General::GameCFG::LoadConfigAssets(assets.Dir());
    const auto* level0 = Runtime::DataBase::General::GameCFG::ConfigsExtensions::GetConfig(config.Game->LevelConfigs(), 0);
    ASSERT_NE(level0, nullptr);
    const auto model = ECS::Game::RulesModel::SolveLevel(*level0, {.TutorialStop = true, .WaitForTutorialStop = true});
    ASSERT_TRUE(model.Solved) << model.Failure;
    ASSERT_EQ(model.Fills.size(), 2u);
    EXPECT_TRUE(model.Fills[1].AtTutorialStop);
    EXPECT_EQ(model.Fills[1].TapTick, stop);
    for (const int offset : {-1, 0, 1})
        for (const bool fits : {true, false}) {
            GameHarness h(assets.Dir());
            startRun(h);
            // If `stop` were 100, the offsets -1, 0 and 1 would run 98, 99 and 100 frames here,
            // and the frame after the tap would handle it in tick 99, 100 or 101.
            h.Frames(stop - 1 + offset);
            h.TapTile(fits ? DominoComponent{5, 2} : DominoComponent{1, 1});
            h.Frames(1);
            const EGameStage end = fits ? EGameStage::LevelCompleted : EGameStage::GameOver;
            EXPECT_TRUE(h.RunUntil([&] { return h.Stage() == end; }, 15))
                << "tap " << offset << " tick(s) from the stop, " << (fits ? "fitting" : "wrong") << ": stage "
                << static_cast<int>(h.Stage());
        }
}

TEST(PlacementTimingTest, TheModelsLastTickForATapIsTheGamesLastTickBeforeTheWalkerStepsIntoTheGap) {
    // Level 0 without the tutorial: a tap into the second gap at the model's deadline lets the
    // tile settle before the character steps onto the place; a tap one tick later is too late.
    const auto config = Runtime::DataBase::General::GameCFG::LoadConfigAssets(PIPPATH_SOURCE_DIR "/assets");
    const auto* level0 = Runtime::DataBase::General::GameCFG::ConfigsExtensions::GetConfig(config.Game->LevelConfigs(), 0);
    ASSERT_NE(level0, nullptr);
    const auto model = ECS::Game::RulesModel::SolveLevel(*level0);
    ASSERT_TRUE(model.Solved) << model.Failure;
    ASSERT_EQ(model.Fills.size(), 2u);
    const auto& second = model.Fills[1];
    // The window must be longer than one tick, or the deadline would coincide with the gap's
    // opening and tell nothing about lateness.
    ASSERT_GT(second.DeadlineTick, second.OpenTick);
    for (const int late : {0, 1}) {
        GameHarness::HeadlessGameDesc desc = GameHarness::Desc(PIPPATH_SOURCE_DIR "/assets", 7);
        // Starting from stored progress gives a run without the tutorial stop, in line with the
        // SolveLevel call above, which asks for none.
        desc.StoredProgress = GameHarness::StoredAt(0);
        GameHarness h(std::move(desc));
        h.StartLevel();
        h.TapTile({model.Fills[0].Tile.A, model.Fills[0].Tile.B});
        h.Frames(1);
        // Ticks count from the frame that handled the first tap. With a deadline of 200, 199
        // frames run here and the tap is handled in the 200th, or in the 201st when `late` is 1.
        h.Frames(second.DeadlineTick + late - 1);
        h.TapTile({second.Tile.A, second.Tile.B});
        h.Frames(1);
        const EGameStage end = late ? EGameStage::GameOver : EGameStage::LevelCompleted;
        EXPECT_TRUE(h.RunUntil([&] { return h.Stage() == end; }, 20))
            << "tap " << late << " tick(s) after the deadline " << second.DeadlineTick << ": stage " << static_cast<int>(h.Stage());
    }
}

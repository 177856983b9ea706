#include "game/rules-model/LevelSolver.h"
#include "game/rules-model/LevelTrack.h"
#include "game/rules-model/WalkRules.h"

#include <gtest/gtest.h>

#include <optional>

using namespace ECS::Game::RulesModel;
using namespace Runtime::DataBase::General::GameCFG;

namespace {

// places: a tile per entry, std::nullopt for an empty place.
LevelConfigElement MakeLevel(const std::vector<std::optional<DotPair>>& places,
                             const std::vector<DotPair>& pool, int maxInPool, float speed) {
    LevelConfigElement level;
    level.PlayerMoveSpeed.Curve = KeyCurve({{0.0f, speed}});
    for (size_t i = 0; i < places.size(); ++i)
        if (places[i]) level.LevelElements.push_back({static_cast<int>(i), places[i]->A, places[i]->B});
    level.PlayerPoolSequence.MaxDominoes = maxInPool;
    for (const auto& p : pool) level.PlayerPoolSequence.Elements.push_back({p.A, p.B});
    return level;
}

const auto Gap = std::nullopt;
// At 1 tile/s and 4 ticks per second the character leaves place i in tick 4 * (i + 1).
const SolveOptions QuarterSecondTicks{.FrameTime = 0.25f};

} // namespace

TEST(LevelTrackTest, EmptyPlacesFillTheSpacesBetweenPositions) {
    LevelConfigElement level;
    for (int p : {0, 1, 3, 4, 7}) level.LevelElements.push_back({p, 1, 1});
    const LevelTrack track = BuildLevelTrack(level);
    ASSERT_EQ(track.Places.size(), 8u);
    EXPECT_TRUE(track.Places[2].IsEmpty());
    EXPECT_FALSE(track.Places[3].IsEmpty());
    EXPECT_EQ(track.Gaps, (std::vector<int>{2, 5, 6}));
    EXPECT_FALSE(track.FirstGapNextUnmarked);

    // An empty place 0 is never a gap: the character starts on it.
    LevelConfigElement late;
    late.LevelElements = {{2, 1, 1}, {3, 1, 1}};
    EXPECT_EQ(BuildLevelTrack(late).Gaps, (std::vector<int>{1}));

    // The first gap directly before the last tile leaves that tile unmarked.
    LevelConfigElement shortTrack;
    shortTrack.LevelElements = {{0, 1, 1}, {2, 1, 1}};
    EXPECT_TRUE(BuildLevelTrack(shortTrack).FirstGapNextUnmarked);

    LevelConfigElement unordered;
    unordered.LevelElements = {{0, 1, 1}, {0, 1, 1}};
    EXPECT_THROW(BuildLevelTrack(unordered), std::invalid_argument);
}

TEST(RulesTest, ATileFitsWhenItContinuesBothNeighbours) {
    struct Case { DotPair Last, Selected, Next; bool Fits; };
    const Case cases[] = {
        {{3, 4}, {4, 6}, {6, 1}, true},
        {{3, 4}, {6, 4}, {6, 1}, false}, // never turned
        {{3, 4}, {4, 5}, {6, 1}, false},
        {{3, 4}, {4, 5}, EmptyDots, true}, // no tile after the gap: any side B
        {EmptyDots, {2, 6}, {6, 1}, true},
        {{3, 4}, {5, 6}, EmptyDots, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitsGap(c.Last, c.Selected, c.Next), c.Fits)
            << ToString(c.Last) << " " << ToString(c.Selected) << " " << ToString(c.Next);
}

TEST(WalkTest, OneTickAdvancesAtMostOneTile) {
    CurveValue speed;
    speed.Curve = KeyCurve({{0.0f, 2.0f}});
    EXPECT_FLOAT_EQ(AdvanceProgress(0.0f, WalkSpeedAt(speed, 0, 0.0f), 0.25f), 0.5f);
    EXPECT_EQ(ComputeWalk(speed, 2, 0.25f, 1000).LeaveTick, (std::vector<int>{2, 4, 6}));

    speed.Curve = KeyCurve({{0.0f, 10.0f}}); // 2.5 tiles per tick, still one tile per tick
    EXPECT_EQ(ComputeWalk(speed, 2, 0.25f, 1000).LeaveTick, (std::vector<int>{1, 2, 3}));

    // The speed follows the track position: slow on tile 0, fast from position 1 on.
    speed.Curve = KeyCurve({{0.0f, 1.0f}, {1.0f, 4.0f}});
    speed.Scale = 1.0f;
    EXPECT_EQ(ComputeWalk(speed, 1, 0.25f, 1000).LeaveTick[1] - ComputeWalk(speed, 1, 0.25f, 1000).LeaveTick[0], 1);

    // A speed that is not positive stops the walk; one that only tends to zero never gets there.
    speed.Curve = KeyCurve({{0.0f, -1.0f}});
    const WalkTimeline stopped = ComputeWalk(speed, 3, 0.25f, 1000);
    EXPECT_TRUE(stopped.Stalled);
    EXPECT_NE(stopped.StallReason.find("the speed is"), std::string::npos) << stopped.StallReason;
    speed.Curve = KeyCurve({{0.0f, 1.0f}, {1.0f, 0.0f}});
    const WalkTimeline creeping = ComputeWalk(speed, 3, 0.25f, 1000);
    EXPECT_TRUE(creeping.Stalled);
    EXPECT_NE(creeping.StallReason.find("longer than 250 s"), std::string::npos) << creeping.StallReason;
}

TEST(LevelSolverTest, WindowsFollowThePoolFillAndTheSettlingDelay) {
    // Gaps at 1 (the first tap) and 3; one tile in the pool at a time.
    const auto level = MakeLevel({DotPair{1, 2}, Gap, DotPair{3, 4}, Gap, DotPair{5, 6}, DotPair{6, 1}},
                                 {{2, 3}, {4, 5}}, 1, 1.0f);
    const LevelSolution s = SolveLevel(level, QuarterSecondTicks);
    ASSERT_TRUE(s.Solved) << s.Failure;
    ASSERT_EQ(s.Fills.size(), 2u);
    EXPECT_EQ(s.Fills[0].Place, 1);
    EXPECT_EQ(s.Fills[0].TapTick, 0);
    EXPECT_EQ(s.Fills[0].DeadlineTick, -1);
    // The second tile is added in tick 1, when the first has left the pool, and can be tapped in
    // tick 2. The character steps onto place 3 in tick 12, so the last useful tap is in tick 11.
    EXPECT_EQ(s.Fills[1].Tile, (DotPair{4, 5}));
    EXPECT_EQ(s.Fills[1].OpenTick, 2);
    EXPECT_EQ(s.Fills[1].DeadlineTick, 11);
    EXPECT_EQ(s.Fills[1].StepTick, 12);
    EXPECT_EQ(s.TightestSlackTicks, 9);
    EXPECT_EQ(s.TightestPlace, 3);
    EXPECT_EQ(s.FinishTick, 24);

    SolveOptions reaction = QuarterSecondTicks;
    reaction.ReactionTicks = 9;
    EXPECT_TRUE(SolveLevel(level, reaction).Solved);
    reaction.ReactionTicks = 10;
    const LevelSolution late = SolveLevel(level, reaction);
    EXPECT_FALSE(late.Solved);
    EXPECT_EQ(late.FailurePlace, 3);
    EXPECT_NE(late.Failure.find("too slow"), std::string::npos) << late.Failure;
}

TEST(LevelSolverTest, ExplainsWhyALevelCannotBeFinished) {
    struct Case {
        const char* Name;
        LevelConfigElement Level;
        int Place;
        std::string Reason;
    };
    const std::vector<std::optional<DotPair>> twoGaps{DotPair{1, 2}, Gap, DotPair{3, 4}, Gap, DotPair{5, 6}, DotPair{6, 1}};
    const Case cases[] = {
        {"decoys fill the pool", MakeLevel(twoGaps, {{2, 3}, {6, 6}, {1, 1}, {4, 5}}, 2, 1.0f), 3, "never reaches the pool"},
        {"first tile does not fit", MakeLevel(twoGaps, {{6, 6}, {2, 3}, {4, 5}}, 1, 1.0f), 1, "first tap must fill"},
        {"no tile fits", MakeLevel(twoGaps, {{2, 3}, {5, 4}}, 2, 1.0f), 3, "needs {4,5}"},
        {"no gap", MakeLevel({DotPair{1, 2}, DotPair{2, 3}}, {{2, 3}}, 1, 1.0f), -1, "no gap"},
        {"speed not positive", MakeLevel(twoGaps, {{2, 3}, {4, 5}}, 2, 0.0f), -1, "speed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const LevelSolution s = SolveLevel(c.Level, QuarterSecondTicks);
        EXPECT_FALSE(s.Solved);
        EXPECT_EQ(s.FailurePlace, c.Place);
        EXPECT_NE(s.Failure.find(c.Reason), std::string::npos) << s.Failure;
    }
}

TEST(LevelSolverTest, SearchesTheTileChoiceForNeighbouringGaps) {
    // Gaps at 3 and 4: both {4,1} and {4,5} fit place 3, but only {4,5} leaves a tile for place 4.
    const std::vector<std::optional<DotPair>> places{DotPair{1, 2}, Gap, DotPair{3, 4}, Gap, Gap, DotPair{6, 1}, DotPair{1, 1}};
    const LevelSolution s = SolveLevel(MakeLevel(places, {{2, 3}, {4, 1}, {4, 5}, {5, 6}}, 4, 1.0f), QuarterSecondTicks);
    ASSERT_TRUE(s.Solved) << s.Failure;
    EXPECT_EQ(s.Fills[1].Tile, (DotPair{4, 5}));
    EXPECT_EQ(s.Fills[2].Tile, (DotPair{5, 6}));
    EXPECT_EQ(s.UnusedTiles, 1);

    // Without {5,6} the deepest gap any line reaches is place 4, and that is what is reported.
    const LevelSolution stuck = SolveLevel(MakeLevel(places, {{2, 3}, {4, 1}, {4, 5}}, 4, 1.0f), QuarterSecondTicks);
    EXPECT_FALSE(stuck.Solved);
    EXPECT_EQ(stuck.FailurePlace, 4);
}

TEST(LevelSolverTest, TheFirstGapBeforeTheLastTileTakesAnySideB) {
    // The last tile is not marked as the gap's neighbour when the level is built.
    const auto lastTile = MakeLevel({DotPair{1, 2}, DotPair{2, 3}, Gap, DotPair{4, 5}}, {{3, 6}}, 1, 1.0f);
    EXPECT_TRUE(SolveLevel(lastTile, QuarterSecondTicks).Solved);

    const auto notLast = MakeLevel({DotPair{1, 2}, DotPair{2, 3}, Gap, DotPair{4, 5}, DotPair{5, 6}}, {{3, 6}}, 1, 1.0f);
    EXPECT_FALSE(SolveLevel(notLast, QuarterSecondTicks).Solved);
}

TEST(LevelSolverTest, TheTutorialStopWaitsForATapThatWouldOtherwiseComeTooLate) {
    // Gaps on places 2 and 5, one pool tile at a time. The second tile can be tapped from tick
    // 2; the last tap that lets it settle before place 5 is tick 18, which is also the tick the
    // character crosses the middle of place 4.
    const LevelConfigElement level = MakeLevel(
        {DotPair{1, 1}, DotPair{1, 1}, Gap, DotPair{1, 1}, DotPair{1, 1}, Gap, DotPair{1, 1}}, {{1, 1}, {1, 1}}, 1, 1.0f);
    SolveOptions slow = QuarterSecondTicks;
    slow.ReactionTicks = 20;
    EXPECT_FALSE(SolveLevel(level, slow).Solved) << "without the stop a slow player is too late";
    ASSERT_EQ(SolveLevel(level, slow).Walk.MidTick.size(), 7u);
    EXPECT_EQ(SolveLevel(level, slow).Walk.MidTick[4], 18);

    for (const bool wait : {false, true}) {
        SolveOptions options = wait ? QuarterSecondTicks : slow;
        options.TutorialStop = true;
        options.WaitForTutorialStop = wait;
        const LevelSolution s = SolveLevel(level, options);
        ASSERT_TRUE(s.Solved) << wait << ": " << s.Failure;
        ASSERT_EQ(s.Fills.size(), 2u);
        EXPECT_FALSE(s.Fills[0].AtTutorialStop);
        EXPECT_TRUE(s.Fills[1].AtTutorialStop) << wait;
        EXPECT_EQ(s.Fills[1].TapTick, 18);
    }
    // A quick player fills the gap before the stop point; the stop never comes.
    const LevelSolution quick = SolveLevel(level, {.FrameTime = 0.25f, .TutorialStop = true});
    ASSERT_TRUE(quick.Solved);
    EXPECT_FALSE(quick.Fills[1].AtTutorialStop);
    EXPECT_EQ(quick.Fills[1].TapTick, 2);
}

#pragma once
#include "game/config/LevelConfigElement.h"
#include "game/rules-model/DotPair.h"
#include "game/rules-model/LevelTrack.h"

#include <string>
#include <vector>

namespace ECS::Game::RulesModel {

struct SolveOptions {
    float FrameTime = 1.0f / 60.0f;
    // Every tap after the first comes this many ticks after it first became possible (a player's
    // reaction time); 0 proves the level for a perfect player.
    int ReactionTicks = 0;
    // A walk longer than this counts as a stall.
    float MaxRunSeconds = 600.0f;
    long MaxSearchNodes = 200000;
    // The tutorial flag is set at the first tap: the character stops once, in the middle of the
    // tile before the first gap still open when it gets there, and waits for a tap (the pool
    // does not fill meanwhile); the tap during the stop is judged at once and clears the flag.
    bool TutorialStop = false;
    // With the stop: the player leaves the gaps after the first open until the stop (as a new
    // player watching the tutorial does) instead of tapping each tile as early as possible.
    bool WaitForTutorialStop = false;
};

// How one gap is filled in a winning line of taps. Ticks count from the first tap (tick 0).
struct GapFill {
    int Place = 0;
    DotPair Tile;
    // First tick at which the tile can be tapped into this gap (it is in the pool and active, and
    // the gap is the current one).
    int OpenTick = 0;
    int TapTick = 0;
    // Last tick at which the tap still lets the tile settle before the character steps onto the
    // place; -1 for the first gap, whose tap starts the run.
    int DeadlineTick = -1;
    // Tick in which the character steps onto the place.
    int StepTick = 0;
    // Filled during the tutorial stop (ticks after it are counted without the pause).
    bool AtTutorialStop = false;
};

struct LevelSolution {
    bool Solved = false;
    std::string Failure; // why no line of taps finishes the level; empty when solved
    int FailurePlace = -1;

    LevelTrack Track;
    WalkTimeline Walk;
    // The most forgiving winning line (largest smallest slack), in fill order.
    std::vector<GapFill> Fills;
    int FinishTick = 0;
    int PoolTiles = 0;
    int PoolMax = 0;
    int UnusedTiles = 0; // pool tiles the line leaves unplaced: decoys
    // Smallest DeadlineTick - OpenTick over the fills with a deadline; -1 when none has one.
    int TightestSlackTicks = -1;
    int TightestPlace = -1;
};

// Searches every choice of tile per gap, each tapped as early as the rules allow (earlier taps
// never hurt: they free a pool slot and open the next gap sooner), and answers the most forgiving
// winning line or the reason found at the deepest gap any line reached.
LevelSolution SolveLevel(const Runtime::DataBase::General::GameCFG::LevelConfigElement& level,
                         const SolveOptions& options = {});

} // namespace ECS::Game::RulesModel

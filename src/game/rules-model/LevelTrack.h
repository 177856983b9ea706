#pragma once
#include "game/config/LevelConfigElement.h"
#include "game/rules-model/DotPair.h"

#include <string>
#include <vector>

namespace ECS::Game::RulesModel {

// The track a level builds: every index from 0 to the last element's position, each a fixed tile
// or an empty place; the finish stands on the last index.
struct LevelTrack {
    std::vector<DotPair> Places; // EmptyDots for an empty place
    // Empty places the player has to fill, ascending. Place 0 is never one: the current gap must
    // lie ahead of the character, who starts on place 0.
    std::vector<int> Gaps;
    // The level build marks the tile after the first gap only when that tile is not the last one
    // (the last tile is still being placed when the gap is computed); unmarked, any side B fits.
    bool FirstGapNextUnmarked = false;

    int LastIndex() const { return static_cast<int>(Places.size()) - 1; }
};

// Throws std::invalid_argument for an element list that is empty or not strictly ascending (the
// loader rejects such levels).
LevelTrack BuildLevelTrack(const Runtime::DataBase::General::GameCFG::LevelConfigElement& level);

// The walk of an uninterrupted run, tick by tick from the first tap (tick 0; the character first
// moves in tick 1). It does not depend on taps: speed is a function of the track position only.
struct WalkTimeline {
    // LeaveTick[i]: the tick in which the progress over place i reaches 1.
    std::vector<int> LeaveTick;
    // MidTick[i]: the tick in which the progress over place i first reaches one half (where the
    // tutorial stop halts the character before a gap at i + 1).
    std::vector<int> MidTick;
    // Set when the character cannot finish: the speed is not positive at StallPosition, or the
    // walk would take more than the tick limit.
    bool Stalled = false;
    float StallPosition = 0.0f;
    std::string StallReason;
};

WalkTimeline ComputeWalk(const Runtime::DataBase::General::GameCFG::CurveValue& speed, int lastIndex,
                         float frameTime, int maxTicks);

} // namespace ECS::Game::RulesModel

#pragma once
#include "game/config/ComplexValues.h"

#include <vector>

namespace Runtime::DataBase::General::GameCFG {

// A fixed tile at track index Position. Indices between two listed positions (and below the
// first) become empty places the player has to fill.
struct LevelElement {
    int Position = 0;
    int ValueSideA = 0;
    int ValueSideB = 0;
};

struct PoolSequenceElement {
    int ValueSideA = 0;
    int ValueSideB = 0;
};

// The tiles offered in the pool, in order, each once per level; at most MaxDominoes lie in the
// pool at once.
struct PlayerPoolSequence {
    int MaxDominoes = 0;
    std::vector<PoolSequenceElement> Elements;
};

// One level. PlayerMoveSpeed gives the character's speed in tiles per second as a function of its
// track position (tile index + progress over that tile). LevelElements are in ascending Position.
struct LevelConfigElement {
    int LevelIndex = 0;
    CurveValue PlayerMoveSpeed;
    std::vector<LevelElement> LevelElements;
    GameCFG::PlayerPoolSequence PlayerPoolSequence;
};

} // namespace Runtime::DataBase::General::GameCFG

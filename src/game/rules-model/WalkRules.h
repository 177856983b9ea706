#pragma once
#include "game/config/ComplexValues.h"

namespace ECS::Game::RulesModel {

// The character's speed in tiles per second on tile `index` after crossing `progress` of it:
// the level's speed curve at index + progress (curve value times Scale), single precision.
inline float WalkSpeedAt(const Runtime::DataBase::General::GameCFG::CurveValue& speed, int index,
                         float progress) {
    return speed.Evaluate(static_cast<float>(index) + progress);
}

// One tick of walking: the new progress over the current tile. At 1 or more the character leaves
// the tile; whatever exceeds 1 is dropped, so one tick never crosses more than one tile.
inline float AdvanceProgress(float progress, float speed, float frameTime) {
    return progress + speed * frameTime;
}

} // namespace ECS::Game::RulesModel

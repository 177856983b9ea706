#include "game/bot/LevelPlan.h"

#include "game/config/ConfigsExtensions.h"
#include "game/rules-model/LevelSolver.h"

namespace ECS::Game::Bot {

void LevelPlan::Make(const std::vector<Runtime::DataBase::General::GameCFG::LevelConfigElement>& levels,
                     int levelIndex) {
    _tiles.clear();
    _levelIndex = levelIndex;
    const auto* level = Runtime::DataBase::General::GameCFG::ConfigsExtensions::GetConfig(levels, levelIndex);
    if (!level) return;
    for (const auto& fill : RulesModel::SolveLevel(*level).Fills) _tiles[fill.Place] = fill.Tile;
}

const RulesModel::DotPair* LevelPlan::TileAt(int place) const {
    const auto found = _tiles.find(place);
    return found == _tiles.end() ? nullptr : &found->second;
}

} // namespace ECS::Game::Bot

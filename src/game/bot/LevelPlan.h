#pragma once
#include <map>
#include <vector>

#include "game/config/LevelConfigElement.h"
#include "game/rules-model/DotPair.h"

namespace ECS::Game::Bot {

// The level solver's most forgiving winning line as the tile to put in each place.
class LevelPlan {
public:
    // Replaces the plan by the line for the level of `levels` with index `levelIndex`. The plan is
    // empty when there is no such level or no winning line.
    void Make(const std::vector<Runtime::DataBase::General::GameCFG::LevelConfigElement>& levels, int levelIndex);

    // The tile the line puts in `place`, or null where it says nothing.
    const RulesModel::DotPair* TileAt(int place) const;
    // The level last planned; -1 before the first Make.
    int LevelIndex() const { return _levelIndex; }

private:
    std::map<int, RulesModel::DotPair> _tiles;
    int _levelIndex = -1;
};

} // namespace ECS::Game::Bot

#pragma once
#include "game/config/LevelConfigElement.h"

#include <vector>

namespace Runtime::DataBase::General::GameCFG {

struct ConfigsExtensions {
    // The first element of `list` whose LevelIndex equals `levelIndex`, or null when none does.
    // The pointer is into `list`.
    static const LevelConfigElement* GetConfig(const std::vector<LevelConfigElement>& list,
                                               int levelIndex);
};

} // namespace Runtime::DataBase::General::GameCFG

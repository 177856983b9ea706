#include "game/config/ConfigsExtensions.h"

namespace Runtime::DataBase::General::GameCFG {

const LevelConfigElement* ConfigsExtensions::GetConfig(const std::vector<LevelConfigElement>& list,
                                                       int levelIndex) {
    for (const auto& element : list)
        if (element.LevelIndex == levelIndex) return &element;
    return nullptr;
}

} // namespace Runtime::DataBase::General::GameCFG

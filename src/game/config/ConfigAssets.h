#pragma once
#include "game/config/IGameConfig.h"
#include "game/config/MaterialBase.h"
#include "game/config/PrefabsList.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Runtime::DataBase::General::GameCFG {

// The three configuration assets, loaded together.
struct ConfigAssets {
    std::unique_ptr<GameConfig> Game;
    std::unique_ptr<PrefabsBase> Prefabs;
    std::unique_ptr<MaterialBase> Materials;
    // The level files as the game configuration lists them, parallel to LevelConfigs().
    std::vector<std::string> LevelFiles;
};

// Lowest and highest level index the game plays (it cycles through all of them).
inline constexpr int FirstLevelIndex = 0;
inline constexpr int LastLevelIndex = 8;

// Loads config/GameConfig.json, config/PrefabsBase.json, config/MaterialBase.json under
// `assetsDir` and the level files the game configuration lists (paths relative to `assetsDir`).
// Checks every field, that every level index 0..8 has a level, that level positions ascend, and
// that every dot value used has a side material and a mesh. Throws ConfigLoadError naming the
// file and field of the first problem.
ConfigAssets LoadConfigAssets(const std::filesystem::path& assetsDir);

// One level file on its own (field checks only).
LevelConfigElement LoadLevelConfig(const std::filesystem::path& file);

} // namespace Runtime::DataBase::General::GameCFG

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

// The ranges the loader holds the assets' numbers to (a number outside is refused with the file
// and the field): each keeps what one level builds, and so its memory, bounded.
namespace Limits {
inline constexpr int MaxTrackPosition = 10000;   // LevelElement.Position
inline constexpr int MaxDotValue = 6;            // dot values (and mesh sides): 0 to 6
inline constexpr int MaxPoolAtOnce = 100;        // PlayerPoolSequence.MaxDominoes, MaxDominoesInPool
inline constexpr size_t MaxListElements = 10000; // pool sequences, curve keys, meshes, materials, levels
inline constexpr float MaxCurveValue = 100.0f;   // speed curve values and every Scale, in absolute value
inline constexpr float MaxCurveTime = 1.0e6f;    // curve key times, in absolute value
inline constexpr float MaxPlainValue = 1.0e6f;   // quadratic and upgradeable coefficients, in absolute value
inline constexpr float MaxCameraShift = 1000.0f; // each component
inline constexpr int MaxSettingIndex = 1000;     // PlayerSettings indices
} // namespace Limits

// Loads config/GameConfig.json, config/PrefabsBase.json, config/MaterialBase.json under
// `assetsDir` and the level files the game configuration lists (paths relative to `assetsDir`).
// Checks every field, that every level index 0..8 has a level, that level positions ascend, and
// that every dot value used has a side material and a mesh. Throws ConfigLoadError naming the
// file and field of the first problem.
ConfigAssets LoadConfigAssets(const std::filesystem::path& assetsDir);

// One level file on its own (field checks only).
LevelConfigElement LoadLevelConfig(const std::filesystem::path& file);

} // namespace Runtime::DataBase::General::GameCFG

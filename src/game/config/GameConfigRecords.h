#pragma once
#include "game/config/ComplexValues.h"
#include "game/config/LevelConfigElement.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Runtime::DataBase::General::GameCFG {

struct PlayerConfig {
    QuadFunctionValue MoveSpeed;
};

struct GlobalConfig {
    int MaxDominoesInPool = 0;
    // Offset of the camera rig from the character; the camera follows the character along z only.
    glm::vec3 CameraShift{0.0f};
};

struct ShopConfig {
    UpgradeableValue ItemCost;
};

struct EnemyConfig {};
struct EffectsConfig {};

struct ColorPaletteConfig {
    float ColorS = 0.0f;
    float ColorV = 0.0f;
    float EmissionColorS = 0.0f;
    float EmissionColorV = 0.0f;
    float EmissionColorMultiplier = 0.0f;
};

// Declared for completeness; the game reads its levels through IGameConfig::LevelConfigs.
struct LevelConfig {
    std::vector<LevelConfigElement> LevelConfigs;
};

} // namespace Runtime::DataBase::General::GameCFG

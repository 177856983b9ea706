#pragma once
#include "game/config/GameConfigRecords.h"
#include "game/config/LevelConfigElement.h"
#include "services/Storage/PlayerSettings.h"

#include <utility>
#include <vector>

namespace Runtime::DataBase::General::GameCFG {

// The game configuration asset: loaded once at start-up, shared read-only by everything that
// needs a tunable value. References answered stay valid as long as the configuration lives.
class IGameConfig {
public:
    virtual ~IGameConfig() = default;

    virtual const GameCFG::PlayerConfig& PlayerConfig() const = 0;
    virtual const GameCFG::GlobalConfig& GlobalConfig() const = 0;
    virtual const GameCFG::ShopConfig& ShopConfig() const = 0;
    virtual const GameCFG::EnemyConfig& EnemyConfig() const = 0;
    virtual const GameCFG::EffectsConfig& EffectsConfig() const = 0;
    virtual const GameCFG::ColorPaletteConfig& ColorPaletteConfig() const = 0;
    // In the order the configuration lists them, which need not follow LevelIndex.
    virtual const std::vector<LevelConfigElement>& LevelConfigs() const = 0;
    virtual const Runtime::Services::PlayerSettings::PlayerSettings& PlayerSettings() const = 0;
};

struct GameConfigData {
    GameCFG::PlayerConfig PlayerConfig;
    GameCFG::GlobalConfig GlobalConfig;
    GameCFG::ShopConfig ShopConfig;
    GameCFG::EnemyConfig EnemyConfig;
    GameCFG::EffectsConfig EffectsConfig;
    GameCFG::ColorPaletteConfig ColorPaletteConfig;
    std::vector<LevelConfigElement> LevelConfigs;
    Runtime::Services::PlayerSettings::PlayerSettings PlayerSettings;
};

class GameConfig final : public IGameConfig {
public:
    explicit GameConfig(GameConfigData data) : _data(std::move(data)) {}

    const GameCFG::PlayerConfig& PlayerConfig() const override { return _data.PlayerConfig; }
    const GameCFG::GlobalConfig& GlobalConfig() const override { return _data.GlobalConfig; }
    const GameCFG::ShopConfig& ShopConfig() const override { return _data.ShopConfig; }
    const GameCFG::EnemyConfig& EnemyConfig() const override { return _data.EnemyConfig; }
    const GameCFG::EffectsConfig& EffectsConfig() const override { return _data.EffectsConfig; }
    const GameCFG::ColorPaletteConfig& ColorPaletteConfig() const override { return _data.ColorPaletteConfig; }
    const std::vector<LevelConfigElement>& LevelConfigs() const override { return _data.LevelConfigs; }
    const Runtime::Services::PlayerSettings::PlayerSettings& PlayerSettings() const override {
        return _data.PlayerSettings;
    }

private:
    GameConfigData _data;
};

} // namespace Runtime::DataBase::General::GameCFG

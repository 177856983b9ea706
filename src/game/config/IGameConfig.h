#pragma once
#include "game/config/GameConfigRecords.h"
#include "game/config/LevelConfigElement.h"
#include "game/config/PlayerSettings.h"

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
    explicit GameConfig(GameConfigData data)
        : _playerConfig(data.PlayerConfig), _globalConfig(data.GlobalConfig),
          _shopConfig(data.ShopConfig), _enemyConfig(data.EnemyConfig),
          _effectsConfig(data.EffectsConfig), _colorPaletteConfigConfig(data.ColorPaletteConfig),
          _levelConfigs(std::move(data.LevelConfigs)), _playerSettings(data.PlayerSettings) {}

    const GameCFG::PlayerConfig& PlayerConfig() const override { return _playerConfig; }
    const GameCFG::GlobalConfig& GlobalConfig() const override { return _globalConfig; }
    const GameCFG::ShopConfig& ShopConfig() const override { return _shopConfig; }
    const GameCFG::EnemyConfig& EnemyConfig() const override { return _enemyConfig; }
    const GameCFG::EffectsConfig& EffectsConfig() const override { return _effectsConfig; }
    const GameCFG::ColorPaletteConfig& ColorPaletteConfig() const override {
        return _colorPaletteConfigConfig;
    }
    const std::vector<LevelConfigElement>& LevelConfigs() const override { return _levelConfigs; }
    const Runtime::Services::PlayerSettings::PlayerSettings& PlayerSettings() const override {
        return _playerSettings;
    }

private:
    GameCFG::PlayerConfig _playerConfig;
    GameCFG::GlobalConfig _globalConfig;
    GameCFG::ShopConfig _shopConfig;
    GameCFG::EnemyConfig _enemyConfig;
    GameCFG::EffectsConfig _effectsConfig;
    GameCFG::ColorPaletteConfig _colorPaletteConfigConfig;
    std::vector<LevelConfigElement> _levelConfigs;
    Runtime::Services::PlayerSettings::PlayerSettings _playerSettings;
};

} // namespace Runtime::DataBase::General::GameCFG

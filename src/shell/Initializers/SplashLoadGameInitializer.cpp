#include "shell/Initializers/SplashLoadGameInitializer.h"

#include <memory>

namespace Runtime::Initializers {

using ECS::Game::Components::ValueGameData;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

void SplashLoadGameInitializer::Initialize() {
    const std::shared_ptr<CommonGameData> data = _commonGameDataService.GetData();

    _preferences.SetInt(CreativeModeKey, IsCreativeModeEnabled);
    _preferences.Save();

    const auto stored = data ? data->GameData.ValueGameData : ValueGameData{};
    const auto firstPlay =
        stored.FirstPlayDate != ValueGameData::NoDate ? stored.FirstPlayDate : std::chrono::system_clock::now();

    if (stored.UpdateVersionShot != _updateVersionShot) {
        _commonGameDataService.Remove();
        auto fresh = std::make_shared<CommonGameData>();
        ValueGameData& values = fresh->GameData.ValueGameData;
        values.FirstPlayDate = firstPlay;
        values.UpdateVersionShot = _updateVersionShot;
        values.CurrentLevelStartTime = ValueGameData::NoDate;
        values.IsTutorialMode = true;
        _commonGameDataService.Save(fresh);
    }

    if (!_scheduler) {
        _sceneLoadingManager.LoadScene(FirstScene);
        return;
    }
    auto* loading = &_sceneLoadingManager;
    _request = _scheduler->AfterSeconds(SplashSeconds, [loading] { loading->LoadScene(FirstScene); });
}

} // namespace Runtime::Initializers

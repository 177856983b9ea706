/*
 * Settles the stored progress before the first level is requested. It writes the preference, reads
 * the record once, then either replaces it when its format number differs or checks its level
 * index when the number matches. The scene request comes last, at once or through the scheduler,
 * so it is made only after any changed record has been handed to the service.
 */
#include "shell/Initializers/SplashLoadGameInitializer.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/config/ConfigAssets.h"

namespace Runtime::Initializers {

using ECS::Game::Components::ValueGameData;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

void SplashLoadGameInitializer::Initialize() {
    const std::shared_ptr<CommonGameData> data = _commonGameDataService.GetData();

    _preferences.SetInt(CreativeModeKey, IsCreativeModeEnabled);
    _preferences.Save();

    // A copy, so the old values can still be read after Remove; without a record the defaults
    // stand in.
    const auto stored = data ? data->GameData.ValueGameData : ValueGameData{};
    const auto firstPlay =
        stored.FirstPlayDate != ValueGameData::NoDate ? stored.FirstPlayDate : std::chrono::system_clock::now();

    // Any difference counts, a higher number too: 29 and 31 both lead to a fresh record.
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

    // A level index the game has no level for (a damaged or hand-edited record) would stop every
    // start; the run begins again at the first level, the rest of the record kept.
    if (data && stored.UpdateVersionShot == _updateVersionShot) {
        const int level = data->GameData.ReferenceGameData.CurrentLevelIndex->Value();
        // Both bounds are valid levels: with 0 to 8, index 8 passes, while -1 and 9 go back to 0.
        if (level < DataBase::General::GameCFG::FirstLevelIndex || level > DataBase::General::GameCFG::LastLevelIndex) {
            engine::Log::Warning(fmt::format("[SplashLoadGameInitializer] Stored level index {} is outside {}-{}; starting at level {}",
                                          level, DataBase::General::GameCFG::FirstLevelIndex,
                                          DataBase::General::GameCFG::LastLevelIndex,
                                          DataBase::General::GameCFG::FirstLevelIndex));
            data->GameData.ReferenceGameData.CurrentLevelIndex->SetValue(DataBase::General::GameCFG::FirstLevelIndex);
            _commonGameDataService.Save(data);
        }
    }

    if (!_scheduler) {
        _sceneLoadingManager.LoadScene(FirstScene);
        return;
    }
    // The callback captures the manager's address instead of this, so it uses no member of the
    // initializer; the manager must outlive the wait.
    auto* loading = &_sceneLoadingManager;
    // The handle is kept so that the destructor can dispose a request that is still waiting.
    _request = _scheduler->AfterSeconds(SplashSeconds, [loading] { loading->LoadScene(FirstScene); });
}

} // namespace Runtime::Initializers

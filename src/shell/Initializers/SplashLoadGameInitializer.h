#pragma once
#include <chrono>

#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "engine/rx/Scheduler.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "services/CommonPlayerData/ICommonGameDataService.h"
#include "screens/SceneLoading/ISceneLoadingManager.h"

namespace Runtime::Initializers {

// The splash scene's initializer: decides the fate of the stored progress and goes straight to
// the first game scene.
//
// Initialize: writes IsCreativeModeEnabled under "CreativeMode" and saves the preferences; when
// the progress's format number is not 30 (every first start included) the stored progress is
// removed and a fresh record saved: format 30, tutorial on, every observable value at its
// default, the first-play date carried over (or now, when the record had none); then
// "Level_0" is requested (SplashSeconds later when a scheduler is given). Progress already at 30 is left untouched, except a level index outside
// 0-8 (the game has no level for it): that is set to 0 and saved, with one log line.
class SplashLoadGameInitializer final : public engine::di::IInitializable {
public:
    using GameDataService =
        Runtime::Services::CommonPlayerData::ICommonGameDataService<Runtime::Services::CommonPlayerData::Data::CommonGameData>;
    using Inject = engine::di::Args<GameDataService&, Runtime::Services::SceneLoading::ISceneLoadingManager&,
                                    engine::PreferenceStore&, engine::rx::Scheduler*>;
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;

    static constexpr int UpdateVersionShot = 30;
    static constexpr const char* CreativeModeKey = "CreativeMode";
    static constexpr const char* FirstScene = "Level_0";
    // With a scheduler the splash art stays this long before the request, then the black
    // screen's fade-in (0.2 s) darkens it: 0.8 s of the art on screen. Without one the request
    // is made at once.
    static constexpr double SplashSeconds = 0.6;

    SplashLoadGameInitializer(GameDataService& commonGameDataService,
                              Runtime::Services::SceneLoading::ISceneLoadingManager& sceneLoadingManager,
                              engine::PreferenceStore& preferences, engine::rx::Scheduler* scheduler = nullptr)
        : _commonGameDataService(commonGameDataService), _sceneLoadingManager(sceneLoadingManager),
          _preferences(preferences), _scheduler(scheduler) {}
    ~SplashLoadGameInitializer() {
        if (_request) _request->Dispose();
    }

    // The creative-mode switch written at every start; nothing in the game turns it on.
    int IsCreativeModeEnabled = 0;

    void Initialize() override;

private:
    GameDataService& _commonGameDataService;
    Runtime::Services::SceneLoading::ISceneLoadingManager& _sceneLoadingManager;
    engine::PreferenceStore& _preferences;
    engine::rx::Scheduler* _scheduler;
    engine::rx::DisposablePtr _request;
    int _updateVersionShot = UpdateVersionShot;
};

// The menu scene's initializer: nothing to set up (no code opens the main menu).
class MenuInitializer final : public engine::di::IInitializable {
public:
    using Interfaces = engine::di::Interfaces<engine::di::IInitializable>;
    void Initialize() override {}
};

} // namespace Runtime::Initializers

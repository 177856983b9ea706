/*
 * Fills the project container: services, signals, configuration assets, and the canvas with the
 * views that live under it. The scene loading manager, the preference manager and the
 * configuration assets go through ResourceSubstitute, so a registered substitute can take their
 * place. The black screen is split between installers: ProjectInstaller binds its window,
 * SignalInstaller declares the signal that drives it, and ProjectUiPrefabInstaller binds its view.
 * A scene change needs all of these.
 */
#include "shell/Installers/ProjectInstallers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBusInstaller.h"
#include "engine/platform/Application.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "kelvutils/Audio/KelvAudioInitializer.h"
#include "kelvutils/Dao/DataPool.h"
#include "kelvutils/Dao/LocalStorageDao.h"
#include "kelvutils/PlayerPrefs/PersistancePlayerPrefsManager.h"
#include "quilvo/UiBindExtensions.h"
#include "screens/BlackScreen/BlackScreenWindow.h"
#include "screens/Common/ScreenWidgets.h"
#include "screens/Installers/ScreensBindings.h"
#include "screens/SaveNotice/SaveNotice.h"
#include "shell/Installers/CommonGameDataInstaller.h"
#include "services/Storage/DefaultSeparateThreadExecutor.h"
#include "services/Storage/PlayerSettingsJson.h"
#include "shell/Context/ResourceSubstitute.h"
#include "shell/SceneLoading/SceneLoadingManager.h"
#include "game/signals/SignalBindProperties.h"
#include "game/signals/SignalBlackScreen.h"
#include "game/signals/SignalMakeHudButtonsVisible.h"
#include "game/signals/SignalOpenUi.h"
#include "game/signals/SignalQuestionChoice.h"

namespace Runtime::Installers {

using Context::ResourceSubstitute;
using engine::di::Container;

void ProjectInstaller::InstallBindings(Container& container) {
    // The reactive scheduler is the application's and runs on the main thread already.
    engine::di::SignalBusInstaller::Install(container);
    Services::CommonPlayerData::CommonGameDataInstaller::InstallServices(container);

    // One executor per result type: a string, nothing, or a data pool. Each template argument
    // makes a separate class, so each needs its own binding.
    container.BindInterfacesTo<::Utils::SeparateThreadExecutor::DefaultSeparateThreadExecutor<std::string>>().AsSingle();
    container.BindInterfacesTo<::Utils::SeparateThreadExecutor::DefaultSeparateThreadExecutor<>>().AsSingle();
    container.BindInterfacesTo<::Utils::SeparateThreadExecutor::DefaultSeparateThreadExecutor<KelvUtils::DataPoolPtr>>().AsSingle();
    // It must stay a single: the manager holds the running chain and the current scene's name, so
    // a second instance would not know of the first one's transition and could not refuse a
    // request during it.
    ResourceSubstitute::BindSubstituteInterfacesTo<Services::SceneLoading::ISceneLoadingManager,
                                                   Services::SceneLoading::SceneLoadingManager>(container)
        .AsSingle();
    {
        using KelvUtils::PlayerPrefs::IPlayerPrefsManager;
        std::shared_ptr<IPlayerPrefsManager> substitute;
        // Both tests count: a lookup that succeeds but yields a null pointer still falls through
        // to the persistent manager.
        if (ResourceSubstitute::GetSubstituteData<IPlayerPrefsManager>(substitute) && substitute)
            container.Bind<IPlayerPrefsManager>().FromInstance(substitute);
        else
            container.Bind<IPlayerPrefsManager>()
                .FromMethod([](Container& c) {
                    // The preference store is resolved when the manager is made, from the
                    // container passed to the factory, not while the bindings are being installed.
                    return std::make_unique<KelvUtils::PlayerPrefs::PersistancePlayerPrefsManager>(
                        c.Resolve<engine::PreferenceStore>());
                })
                .AsSingle();
    }
    container.BindInterfacesTo<Game::Utils::KelvAudioInitializer>().AsSingle().NonLazy();
    // Transient: each user gets its own storage object, but all of them are given the same name,
    // "playerSettings".
    container.BindInterfacesTo<KelvUtils::Dao::LocalStorageDao<Services::PlayerSettings::PlayerSettings>>()
        .AsTransient()
        .WithArguments(std::string("playerSettings"));
    Quilvo::BindWindow<Screens::BlackScreen::BlackScreenWindow>(container);
}

void SignalInstaller::InstallBindings(Container& container) {
    // The payload-free order of these declarations carries no meaning; SignalBlackScreen is the
    // one ProjectWindowBack::Do fires for both the fade-in and the fade-out.
    engine::di::DeclareSignal<::Signals::SignalMakeHudButtonsVisible>(container);
    engine::di::DeclareSignal<::Signals::SignalBlackScreen>(container);
    engine::di::DeclareSignal<::Signals::SignalQuestionChoice>(container);
    engine::di::DeclareSignal<SignalOpenUi>(container);
    engine::di::DeclareSignal<SignalBindProperties>(container);
}

void ProjectPrefabsInstaller::InstallBindings(Container& container) {
    using namespace DataBase::General::GameCFG;
    // The three asset pointers must be set beforehand: each is dereferenced here as an argument,
    // even when a substitute ends up bound instead.
    ResourceSubstitute::BindFromSubstitute<IPrefabsBase>(container, *_assets.Prefabs);
    ResourceSubstitute::BindFromSubstitute<IGameConfig>(container, *_assets.Game);
    ResourceSubstitute::BindFromSubstitute<IMaterialBase>(container, *_assets.Materials);
}

void ProjectUiPrefabInstaller::InstallBindings(Container& container) {
    // Resolved during installation, because the canvas object has to exist before the black-screen
    // view can be bound under its transform.
    auto& app = container.Resolve<engine::Application>();
    // Over every scene's canvas.
    engine::GameObject& canvas = app.Scenes().KeptScene().CreateUiObject("[PROJECT CANVAS]");
    Screens::Common::MakeScreenCanvas(canvas, 1000);
    Screens::Installers::BindBlackScreenView(container, canvas.GetTransform());
    Screens::Installers::BindUiClickHook(container);
    Screens::Installers::BindSelectionOutline(container);
    // Over the black screen: says once when the saved progress could not be read.
    container.BindInterfacesAndSelfTo<Screens::SaveNotice::SaveNoticeController>().AsSingle().NonLazy();
}

} // namespace Runtime::Installers

#include "shell/Composition/PipPathGame.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ecs/World.h"
#include "engine/platform/sdl/EngineStages.h"
#include "kelvutils/Audio/AudioInstaller.h"
#include "kelvutils/Audio/KelvAudioSources.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "screens/BlackScreen/BlackScreenWindow.h"
#include "shell/Context/SceneContext.h"
#include "shell/Installers/HelpersInstaller.h"
#include "shell/Installers/ProjectInstallers.h"
#include "shell/Installers/SceneInstallers.h"
#include "shell/Installers/ZERVInstaller.h"
#include "shell/SceneLoading/SceneLoadingManager.h"

namespace Runtime::Composition {

using Context::SceneContext;
using Quilvo::Signals::EWindowLayer;
using Services::SceneLoading::SceneLoadingManager;

PipPathGame::PipPathGame(std::unique_ptr<engine::IPlatform> platform, PipPathGameDesc desc)
    : _dataPath(engine::PersistentDataPath::Resolve(desc.DataDirectory)) {
    const bool headless = platform && platform->IsHeadless();
    _application = std::make_unique<engine::Application>(
        std::move(platform), engine::ApplicationDesc{.Seed = desc.Seed, .DataDirectory = _dataPath.Text(), .Scenes = {}});
    _preferences = std::make_unique<engine::PreferenceStore>(_dataPath.Text() + std::string(engine::PreferenceStore::FileName));
    std::unique_ptr<engine::IAudioBackend> backend;
    if (!headless) {
        try {
            backend = std::make_unique<engine::MixerAudioBackend>();
        } catch (const std::exception& error) {
            // A machine without a sound device still plays, silently.
            engine::Log::Error(std::string("[PipPathGame] No audio, playing silently: ") + error.what());
        }
    }
    if (!backend) backend = std::make_unique<engine::NullAudioBackend>();
    _audio = std::make_unique<engine::AudioDevice>(std::move(backend), desc.AssetsDirectory.string());
    _audioHandler = engine::AttachAudio(*_application, *_audio);
    _assets = DataBase::General::GameCFG::LoadConfigAssets(desc.AssetsDirectory);
    _routines = std::make_unique<::Utils::SeparateThreadExecutor::FrameRoutineRunner>();
    _routineHandler = _application->AddFrameHandler(engine::EFrameStage::Scheduler, [this] { _routines->Update(); });

    RegisterScenes();

    // Project objects made before the first scene (the audio sources) need a scene to be born
    // in; they move to the kept scene, and this empty one goes when the splash scene comes.
    _application->Scenes().CreateScene("Boot");
    _projectContext = std::make_unique<engine::di::Context>(engine::di::ContextDesc{.Name = "ProjectContext"});
    engine::di::Container& project = _projectContext->GetContainer();
    project.Bind<engine::Application>().FromInstance(*_application);
    project.Bind<engine::PersistentDataPath>().FromInstance(_dataPath);
    project.Bind<engine::PreferenceStore>().FromInstance(*_preferences);
    project.Bind<engine::AudioDevice>().FromInstance(*_audio);
    project.Bind<::Utils::SeparateThreadExecutor::FrameRoutineRunner>().FromInstance(*_routines);
    // Configuration assets before component installers.
    _projectContext->AddInstaller<Installers::ProjectPrefabsInstaller>(_assets);
    _projectContext->AddInstaller<Installers::ProjectUiPrefabInstaller>();
    _projectContext->AddInstaller<Installers::ProjectInstaller>();
    _projectContext->AddInstaller<Installers::SignalInstaller>();
    _projectContext->AddInstaller<Installers::QuilvoInstaller>(EWindowLayer::Project);
    _projectContext->AddInstaller<Installers::ZERVInstaller>();
    _projectContext->AddInstaller<Installers::HelpersInstaller>();
    _projectContext->AddInstaller<KelvUtils::KelvAudio::AudioInstaller>(
        KelvUtils::KelvAudio::KelvAudioSources::MakeTemplate(_application->Scenes(), *_audio));
    _projectContext->Run();
    _tickHandler = _application->AddFrameHandler(engine::EFrameStage::Tickables, [this] { _projectContext->Tick(); });

    // The scene loading manager is made on its first use (the splash initializer), so that the
    // splash scene is its current scene.
    _application->Scenes().LoadSceneAsync(SplashScene, engine::ELoadSceneMode::Single);
}

PipPathGame::~PipPathGame() {
    if (_projectContext) _projectContext->Dispose(); // scene containers end first
    _application->RemoveFrameHandler(_tickHandler);
    _application.reset();
    _projectContext.reset();
}

void PipPathGame::RegisterScenes() {
    engine::SceneManager& scenes = _application->Scenes();
    auto withContext = [this](engine::Scene& scene, const char* name, bool autoRun) -> SceneContext& {
        return scene.CreateGameObject(name).AddComponent<SceneContext>(*_projectContext, *_application, autoRun);
    };
    scenes.RegisterScene(SplashScene, [withContext](engine::Scene& scene) {
        SceneContext& context = withContext(scene, "SceneContext", true);
        context.AddInstaller<Installers::SplashUiPrefabInstaller>();
        context.AddInstaller<Installers::SplashInstaller>();
        context.AddInstaller<Installers::QuilvoInstaller>(EWindowLayer::Local);
    });
    scenes.RegisterScene(SceneLoadingManager::LOAD_SCENE, [](engine::Scene& scene) { scene.CreateGameObject("Loading"); });
    scenes.RegisterScene(SceneLoadingManager::MENU_SCENE, [withContext](engine::Scene& scene) {
        SceneContext& context = withContext(scene, SceneLoadingManager::MENU_CONTEXT, false);
        context.AddInstaller<Installers::MenuInstaller>();
        context.AddInstaller<Installers::QuilvoInstaller>(EWindowLayer::Local);
    });
    auto gameScene = [withContext](engine::Scene& scene) {
        SceneContext& context = withContext(scene, SceneLoadingManager::GAME_CONTEXT, false);
        context.AddInstaller<Installers::GameUiPrefabInstaller>();
        context.AddInstaller<Installers::GameInstaller>();
        struct WorldInstaller final : engine::di::IInstaller {
            void InstallBindings(engine::di::Container& c) override { c.Bind<engine::ecs::World>().AsSingle(); }
        };
        context.AddInstaller<WorldInstaller>();
        context.AddInstaller<Installers::QuilvoInstaller>(EWindowLayer::Local);
    };
    scenes.RegisterScene("Game", gameScene);
    scenes.RegisterScene("Level_0", gameScene);
}

} // namespace Runtime::Composition

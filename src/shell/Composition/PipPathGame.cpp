/*
 * Builds the game's services in dependency order, hooks them into the application's frame stages
 * and takes them down in a deliberate order. The constructor makes the application first, then
 * audio, configuration, look and frame services, registers the scenes, runs the project context
 * and requests the splash scene. From then on work happens in frame handlers, whose ids are
 * gathered in _handlers for the destructor to remove. The game scene's camera and context are held
 * as references that can be empty, so the queries built on them return null when there is no
 * running game scene.
 */
#include "shell/Composition/PipPathGame.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ecs/World.h"
#include "engine/platform/sdl/EngineStages.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasRenderLink.h"
#include "engine/ui/EventSystem.h"
#include "game/rules-model/LevelValidator.h"
#include "game/views/look/GameLook.h"
#include "kelvutils/Audio/AudioInstaller.h"
#include "kelvutils/Audio/KelvAudioSources.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "quilvo/QuilvoInstaller.h"
#include "shell/Context/SceneContext.h"
#include "shell/Installers/EngineServicesInstaller.h"
#include "shell/Installers/HelpersInstaller.h"
#include "shell/Installers/ProjectInstallers.h"
#include "shell/Installers/ZERVInstaller.h"

namespace Runtime::Composition {

using Quilvo::Signals::EWindowLayer;

PipPathGame::PipPathGame(std::unique_ptr<engine::IPlatform> platform, PipPathGameDesc desc)
    : _dataPath(engine::PersistentDataPath::Resolve(desc.DataDirectory)) {
    _application = std::make_unique<engine::Application>(
        std::move(platform), engine::ApplicationDesc{.Seed = desc.Seed, .DataDirectory = _dataPath.Text(), .Scenes = {}});
    _preferences = std::make_unique<engine::PreferenceStore>(_dataPath.Text() + std::string(engine::PreferenceStore::FileName));
    std::unique_ptr<engine::IAudioBackend> backend = std::move(desc.AudioBackend);
    // Without a backend the device still gets a silent one, so the code below can use _audio
    // without a null check.
    if (!backend) backend = std::make_unique<engine::NullAudioBackend>();
    _audio = std::make_unique<engine::AudioDevice>(std::move(backend), desc.AssetsDirectory.string());
    _handlers.push_back(engine::AttachAudio(*_application, *_audio));
    _assets = DataBase::General::GameCFG::LoadConfigAssets(desc.AssetsDirectory);
    // Checked straight after loading, before the look or any scene is built from the assets.
    if (desc.RefuseUnwinnableLevels) ECS::Game::RulesModel::RefuseUnwinnableLevels(_assets, desc.AssetsDirectory);
    _routines = std::make_unique<::Utils::SeparateThreadExecutor::FrameRoutineRunner>();
    _handlers.push_back(_application->AddFrameHandler(engine::EFrameStage::Scheduler, [this] { _routines->Update(); }));
    // The look is given pointers to the application's tweens, scheduler and random source, so the
    // application has to exist first.
    _look = std::make_unique<ECS::Game::Views::Look::GameLook>(
        _assets.Prefabs->PrefabsList(), _application->Scenes(), _physics,
        ECS::Game::Views::ViewServices{
            .Tweens = &_application->Tweens(), .Scheduler = &_application->GetScheduler(), .Random = &_application->GetRandom()});
    // Moves the render backend and the loaded font out of desc, so neither can be taken from it
    // afterwards.
    CreateFrameServices(desc);

    // The scene builders must be registered before the splash scene is requested at the end of the
    // constructor.
    RegisterScenes();

    // Project objects made before the first scene (the audio sources) need a scene to be born
    // in; they move to the kept scene, and this empty one goes when the splash scene comes.
    _application->Scenes().CreateScene("Boot");
    _projectContext = std::make_unique<engine::di::Context>(engine::di::ContextDesc{.Name = "ProjectContext"});
    _projectContext->AddInstaller<Installers::EngineServicesInstaller>(Installers::EngineServices{
        .Application = *_application,
        .DataPath = _dataPath,
        .Preferences = *_preferences,
        .Audio = *_audio,
        .Routines = *_routines,
        .Physics = _physics,
        .ViewFactory = *_look,
    });
    // Configuration assets before component installers.
    _projectContext->AddInstaller<Installers::ProjectPrefabsInstaller>(_assets);
    _projectContext->AddInstaller<Installers::ProjectUiPrefabInstaller>();
    _projectContext->AddInstaller<Installers::ProjectInstaller>();
    _projectContext->AddInstaller<Installers::SignalInstaller>();
    // The project layer's windows live in this container, and BlackScreenShown asks it; the scenes
    // install their own windows for the local layer.
    _projectContext->AddInstaller<Quilvo::QuilvoInstaller>(EWindowLayer::Project);
    _projectContext->AddInstaller<Installers::ZERVInstaller>();
    _projectContext->AddInstaller<Installers::HelpersInstaller>();
    _projectContext->AddInstaller<KelvUtils::KelvAudio::AudioInstaller>(
        KelvUtils::KelvAudio::KelvAudioSources::MakeTemplate(_application->Scenes(), *_audio));
    _projectContext->Run();
    // Added after Run, so the context is not ticked before it has started.
    _handlers.push_back(_application->AddFrameHandler(engine::EFrameStage::Tickables, [this] { _projectContext->Tick(); }));

    // The scene loading manager is made on its first use (the splash initializer), so that the
    // splash scene is its current scene.
    _application->Scenes().LoadSceneAsync(SplashScene, engine::ELoadSceneMode::Single);
}

PipPathGame::~PipPathGame() {
    // The sound device closes on its own thread while the rest shuts down.
    if (_audio) _audio->BeginClose();
    if (_projectContext) _projectContext->Dispose(); // scene containers end first
    // The handlers capture this and use the services released below, so they are removed while the
    // application is still there to remove them from.
    for (int id : _handlers) _application->RemoveFrameHandler(id);
    // The GL objects go while the platform's context is still there.
    _canvasLink.reset();
    // Users go before what they use: the canvas link refers to the renderer, and the renderer to
    // the backend.
    _renderer.reset();
    _renderBackend.reset();
    // The event system was built on the application's scenes and input, so it goes before the
    // application.
    _events.reset();
    _application.reset();
    // Scene contexts are built on the project context, so its object outlives the application that
    // holds the scenes, although it was disposed above.
    _projectContext.reset();
}

// Runs before the project context exists. Input and physics are set up with or without a render
// backend; the font, renderer and canvas link are made just when one is given, and later code
// tests those pointers.
void PipPathGame::CreateFrameServices(PipPathGameDesc& desc) {
    engine::Application& app = *_application;
    // The game camera picks tiles in screen pixels, so it always knows the drawable size, drawn
    // or not.
    _handlers.push_back(app.AddFrameHandler(engine::EFrameStage::Input, [this] {
        // The reference is empty until the game scene has been built, hence the check each frame.
        if (engine::Camera* camera = _gameCamera.Get()) camera->SetTargetSize(_application->Platform().DrawableSize());
    }));
    _events = std::make_unique<engine::ui::EventSystem>(app.Scenes(), app.GetInput());
    if (desc.RenderBackend) {
        _renderBackend = std::move(desc.RenderBackend);
        // get() waits for the worker, rethrows its error if the load failed, and can be called
        // once for a future.
        _font = desc.FontLoad.valid() ? desc.FontLoad.get() : engine::Font::Load(desc.FontPath.string());
        _renderer = std::make_unique<engine::Renderer>(app.Scenes(), *_renderBackend, *_font);
        _canvasLink = std::make_unique<engine::ui::CanvasRenderLink>(app.Scenes(), *_renderer);
    }
    _handlers.push_back(app.AddFrameHandler(engine::EFrameStage::UiEvents, [this] {
        // Events are handled before the sync, so changes they make to the UI reach the renderer's
        // canvases in the same frame.
        _events->Process();
        if (_canvasLink) _canvasLink->Sync();
    }));
    _handlers.push_back(
        app.AddFrameHandler(engine::EFrameStage::Physics, [this] { _physics.Advance(_application->GetTime().DeltaTime()); }));
    if (_renderer) _handlers.push_back(engine::AttachRenderer(app, *_renderer));
}

// A context that exists but is not running counts as none, so callers don't see a container that
// is still being set up or has ended.
engine::di::Container* PipPathGame::GameContainer() const {
    Context::SceneContext* context = _gameContext.Get();
    return context && context->IsRunning() ? &context->GetContainer() : nullptr;
}

} // namespace Runtime::Composition

namespace Runtime::Composition {

// TryResolve is used so that a container without a world gives null, like a missing container.
engine::ecs::World* PipPathGame::GameWorld() const {
    engine::di::Container* container = GameContainer();
    return container ? container->TryResolve<engine::ecs::World>() : nullptr;
}

// Judged by whether the project layer has a window open, whichever it is: another window installed
// on that layer would count as the black screen too.
bool PipPathGame::BlackScreenShown() {
    return !ProjectContainer().Resolve<Quilvo::Interfaces::IWindowsController>().Windows().Empty();
}

} // namespace Runtime::Composition

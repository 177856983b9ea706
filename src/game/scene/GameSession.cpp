/*
 * Hosts one playable game scene on an application. The constructor loads the configuration, builds
 * the services and the look, runs a project context that shares them, and registers the scene
 * builder and three frame handlers. Start checks the progress record and then loads; the builder
 * fills _objects during the load, and the completion callback starts a game context under the
 * project one. LoadNextLevel takes the old context down before asking for the scene again, while
 * Restart keeps the scene and works through an entity in the running world.
 */
#include "game/scene/GameSession.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBusInstaller.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/ecs/EcsInstaller.h"
#include "game/ecs/components/events/RestartGameEvent.h"
#include "game/scene/MemoryGameDataDao.h"
#include "game/views/look/GameLook.h"
#include "game/signals/SignalBindProperties.h"
#include "game/signals/SignalOpenUi.h"

namespace ECS::Game::Scene {

using namespace Runtime::DataBase::General::GameCFG;
using Runtime::Services::CommonPlayerData::CommonGameDataService;
using Runtime::Services::CommonPlayerData::Data::CommonGameData;

namespace {

// The project-wide bindings the game scene's systems need.
class SessionInstaller final : public engine::di::IInstaller {
public:
    SessionInstaller(engine::Application& app, GameSession& session) : _app(app), _session(session) {}

    // Runs from within GameSession's constructor, so it can rely only on what is built before
    // _project->Run(): the configuration, the progress service and the look. The bound instances
    // stay owned by the application and the session.
    void InstallBindings(engine::di::Container& c) override {
        c.Bind<engine::Time>().FromInstance(_app.GetTime());
        c.Bind<engine::Input>().FromInstance(_app.GetInput());
        c.Bind<engine::Random>().FromInstance(_app.GetRandom());
        c.Bind<engine::rx::Scheduler>().FromInstance(_app.GetScheduler());
        c.Bind<engine::tween::TweenManager>().FromInstance(_app.Tweens());
        c.Bind<engine::SceneManager>().FromInstance(_app.Scenes());
        c.Bind<engine::physics::PhysicsWorld>().FromInstance(_session.Physics());
        const ConfigAssets& config = _session.Config();
        c.Bind<IGameConfig>().FromInstance(static_cast<IGameConfig&>(*config.Game));
        c.Bind<IPrefabsBase>().FromInstance(static_cast<IPrefabsBase&>(*config.Prefabs));
        c.Bind<IMaterialBase>().FromInstance(static_cast<IMaterialBase&>(*config.Materials));
        using DataService = Runtime::Services::CommonPlayerData::ICommonGameDataService<CommonGameData>;
        c.Bind<DataService>().FromInstance(static_cast<DataService&>(_session.Progress()));
        c.Bind<Views::IGameViewFactory>().FromInstance(static_cast<Views::IGameViewFactory&>(_session.Look()));
        c.Bind<Systems::IInGameMenuRequests>().FromInstance(static_cast<Systems::IInGameMenuRequests&>(_session.MenuRequests()));
        engine::di::DeclareSignal<SignalBindProperties>(c, {.MissingSubscriber = engine::di::EMissingSubscriber::Ignore});
        engine::di::DeclareSignal<SignalOpenUi>(c, {.MissingSubscriber = engine::di::EMissingSubscriber::Ignore});
    }

private:
    engine::Application& _app;
    GameSession& _session;
};

} // namespace

GameSession::GameSession(engine::Application& app, GameSessionDesc desc) : _app(app), _config(LoadConfigAssets(desc.AssetsDir)) {
    // The progress service is built on *_dao, so the session keeps its own share of it. _dao is
    // declared before _progress and is therefore destroyed after it.
    _dao = desc.Dao ? desc.Dao : std::make_shared<MemoryGameDataDao>();
    _progress = std::make_unique<CommonGameDataService>(*_dao);
    _look = std::make_unique<Views::Look::GameLook>(
        _config.Prefabs->PrefabsList(), app.Scenes(), _physics,
        Views::ViewServices{.Tweens = &app.Tweens(), .Scheduler = &app.GetScheduler(), .Random = &app.GetRandom()});

    _project = std::make_unique<engine::di::Context>(engine::di::ContextDesc{.Name = "Project"});
    _project->AddInstaller<engine::di::SignalBusInstaller>();
    _project->AddInstaller<SessionInstaller>(app, *this);
    _project->Run();

    // The camera is read from _objects each frame instead of being captured, because every load
    // replaces it. While _objects is cleared the pointer is null and the step is skipped.
    _handlers.push_back(app.AddFrameHandler(engine::EFrameStage::Input, [this] {
        if (auto* camera = _objects.Camera) camera->SetTargetSize(_app.Platform().DrawableSize());
    }));
    _handlers.push_back(app.AddFrameHandler(engine::EFrameStage::Tickables, [this] {
        _project->Tick();
        if (_game) _game->Tick();
    }));
    // There is no check of _game here, so physics also advances while no game context exists.
    _handlers.push_back(app.AddFrameHandler(engine::EFrameStage::Physics, [this] { _physics.Advance(_app.GetTime().DeltaTime()); }));

    app.Scenes().RegisterScene(SceneName, [this](engine::Scene& scene) {
        _objects = BuildGameScene(scene, *_look, _physics,
                                  Views::ViewServices{.Tweens = &_app.Tweens(), .Scheduler = &_app.GetScheduler(),
                                                      .Random = &_app.GetRandom(), .Input = &_app.GetInput()});
    });
}

GameSession::~GameSession() {
    // The handlers capture this and tick both contexts, so they go first. The game context
    // follows, ahead of the project context that is its parent.
    for (int id : _handlers) _app.RemoveFrameHandler(id);
    DisposeGameContext();
    if (_project) _project->Dispose();
}

void GameSession::PrepareProgress() {
    const auto record = _progress->GetData();
    // Only an exact match keeps the record: with RecordFormat at 30, a stored 29 or 31 is
    // replaced, while 30 leaves the saved progress untouched.
    if (record->GameData.ValueGameData.UpdateVersionShot == RecordFormat) return;
    auto fresh = std::make_shared<CommonGameData>();
    fresh->GameData.ValueGameData.UpdateVersionShot = RecordFormat;
    fresh->GameData.ValueGameData.IsTutorialMode = true;
    fresh->GameData.ValueGameData.FirstPlayDate = std::chrono::system_clock::now();
    _progress->Remove();
    _progress->Cache(fresh);
}

void GameSession::Start() {
    PrepareProgress();
    LoadNextLevel();
}

void GameSession::LoadNextLevel() {
    // The game context was given a reference to the old scene's SceneData, so it is disposed
    // before the Single load replaces that scene. Clearing _objects then drops the other pointers
    // into it.
    DisposeGameContext();
    _objects = {};
    auto operation = _app.Scenes().LoadSceneAsync(SceneName, engine::ELoadSceneMode::Single);
    operation->OnCompleted([this](engine::AsyncOperation& done) {
        // If the load yields no scene, nothing is started: World() and MainLoop() stay null and
        // SceneLoads() does not rise.
        if (engine::Scene* scene = done.GetScene()) OnSceneLoaded(*scene);
    });
}

void GameSession::Restart() {
    engine::Log::Info("OnRestart");
    _app.Tweens().KillAll(false);
    // Between scenes World() is null, and a restart then comes down to stopping the tweens.
    if (auto* world = World()) world->NewEntity().Get<Components::Events::RestartGameEvent>();
}

void GameSession::OnSceneLoaded(engine::Scene& scene) {
    _app.Scenes().SetActiveScene(scene);
    if (!_objects.SceneData) {
        engine::Log::Error("[GameSession] The game scene has no SceneData");
        return;
    }
    // The installer dereferences SceneData, hence the check above. It has to be added before Run,
    // which is called by hand because AutoRun is off.
    _game = std::make_unique<engine::di::Context>(engine::di::ContextDesc{.Name = "[GAME CONTEXT]", .AutoRun = false},
                                                  _project.get());
    _game->AddInstaller<EcsInstaller>(*_objects.SceneData);
    _game->Run();
    ++_sceneLoads;
}

void GameSession::DisposeGameContext() {
    // The first load arrives here with no context yet, and so does the destructor when no scene
    // was ever started.
    if (!_game) return;
    _game->Dispose();
    _game.reset();
}

engine::ecs::World* GameSession::World() const {
    if (!_game || !_game->IsRunning()) return nullptr;
    return _game->GetContainer().TryResolve<engine::ecs::World>();
}

} // namespace ECS::Game::Scene

namespace ECS::Game::Scene {

engine::di::ITickable* GameSession::MainLoop() const {
    if (!_game || !_game->IsRunning()) return nullptr;
    // The first tickable in resolve order is taken as the main loop, so one bound ahead of it
    // would be returned in its place.
    const auto loops = _game->GetContainer().ResolveAll<engine::di::ITickable>();
    return loops.empty() ? nullptr : loops.front();
}

} // namespace ECS::Game::Scene

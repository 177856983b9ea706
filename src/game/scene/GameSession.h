#pragma once
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "game/config/ConfigAssets.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/systems/IInGameMenuRequests.h"
#include "kelvutils/Dao/IDao.h"
#include "services/CommonPlayerData/CommonGameDataService.h"

namespace engine {
class Application;
}
namespace engine::di {
class Context;
class ITickable;
} // namespace engine::di
namespace engine::ecs {
class World;
}
namespace ECS::Game::Views::Look {
class GameLook;
}

namespace ECS::Game::Scene {

struct GameSessionDesc {
    std::filesystem::path AssetsDir{};
    // Where the progress record lives; null keeps it in memory.
    std::shared_ptr<KelvUtils::Dao::IDao<Runtime::Services::CommonPlayerData::Data::CommonGameData>> Dao{};
};

// Runs the game scene on an application until the whole-game composition lands: a project
// context with the engine services, the configuration, the progress service, the signal bus
// (the game signals declared) and the game's look; the scene "Level_0" built by
// BuildGameScene, with a game context of its own (the ECS installer) started when the scene has
// loaded and disposed before it unloads. Steps physics and keeps the camera's target size at the
// drawable size. A fresh or outdated progress record is replaced by a new one in tutorial mode,
// as the start-up initializer does.
class GameSession {
public:
    // Throws ConfigLoadError when the configuration does not load.
    GameSession(engine::Application& app, GameSessionDesc desc);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Loads the game scene (it plays a few frames later).
    void Start();
    // What the next-level control does: the game scene is loaded afresh and starts at the level
    // the progress gives.
    void LoadNextLevel();
    // What the retry control does: all tweens stop and a restart event enters the world.
    void Restart();

    // The running game scene's world, or null between scenes.
    engine::ecs::World* World() const;
    engine::Camera* Camera() const { return _objects.Camera; }
    const GameSceneObjects& Objects() const { return _objects; }
    Core::SceneData* SceneData() const { return _objects.SceneData; }
    engine::Application& App() { return _app; }
    const Runtime::DataBase::General::GameCFG::ConfigAssets& Config() const { return _config; }
    Runtime::Services::CommonPlayerData::CommonGameDataService& Progress() { return *_progress; }
    Systems::InGameMenuRequestLog& MenuRequests() { return _menu; }
    engine::physics::PhysicsWorld& Physics() { return _physics; }
    Views::Look::GameLook& Look() { return *_look; }
    // The running game scene's main loop (the context ticks it every frame), or null.
    engine::di::ITickable* MainLoop() const;
    // Completed scene loads (1 after the first start).
    int SceneLoads() const { return _sceneLoads; }

    static constexpr const char* SceneName = "Level_0";
    static constexpr int RecordFormat = 30;

private:
    void PrepareProgress();
    void OnSceneLoaded(engine::Scene& scene);
    void DisposeGameContext();

    engine::Application& _app;
    Runtime::DataBase::General::GameCFG::ConfigAssets _config;
    engine::physics::PhysicsWorld _physics;
    std::shared_ptr<KelvUtils::Dao::IDao<Runtime::Services::CommonPlayerData::Data::CommonGameData>> _dao;
    std::unique_ptr<Runtime::Services::CommonPlayerData::CommonGameDataService> _progress;
    std::unique_ptr<Views::Look::GameLook> _look;
    Systems::InGameMenuRequestLog _menu;
    std::unique_ptr<engine::di::Context> _project;
    std::unique_ptr<engine::di::Context> _game;
    GameSceneObjects _objects;
    std::vector<int> _handlers;
    int _sceneLoads = 0;
};

} // namespace ECS::Game::Scene

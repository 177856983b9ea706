#pragma once
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Ref.h"
#include "engine/di/Context.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/IPlatform.h"
#include "engine/platform/storage/PersistentDataPath.h"
#include "engine/platform/storage/PreferenceStore.h"
#include "engine/render/IRenderBackend.h"
#include "game/config/ConfigAssets.h"
#include "services/Storage/FrameRoutineRunner.h"

namespace engine {
class Camera;
class Font;
class Renderer;
} // namespace engine
namespace engine::ecs {
class World;
}
namespace engine::ui {
class CanvasRenderLink;
class EventSystem;
} // namespace engine::ui
namespace Runtime::Context {
class SceneContext;
}
namespace ECS::Game::Views::Look {
class GameLook;
}

namespace Runtime::Composition {

struct PipPathGameDesc {
    // Where the progress and preference files live; empty: the platform's default directory.
    std::string DataDirectory{};
    std::optional<uint32_t> Seed{};
    std::filesystem::path AssetsDirectory = PIPPATH_ASSETS_DIR;
    // Every level is checked with the solver at the load and one that cannot be won is refused
    // (a ConfigLoadError naming it). Off only for rule tests that build such levels on purpose.
    bool RefuseUnwinnableLevels = true;
    // Draws the frames (with the UI font); null: nothing is drawn and no font is loaded.
    std::unique_ptr<engine::IRenderBackend> RenderBackend = nullptr;
    std::filesystem::path FontPath = PIPPATH_FONT;
    // The font being loaded elsewhere (a worker started before the window opens); not valid:
    // FontPath is loaded here, when a render backend is given.
    std::future<std::unique_ptr<engine::Font>> FontLoad{};
    // Plays the game's sound (the launcher picks the platform's); null: silent.
    std::unique_ptr<engine::IAudioBackend> AudioBackend = nullptr;
};

// The composition root: the application with its platform, the engine services the game is
// handed (data directory, preference store, audio device, physics, the game's look, the UI
// event system, the renderer), the configuration assets, the project context and the scene
// builders. Construction starts the project context and requests the splash scene, whose
// context then starts by itself and sends the game into "Level_0".
//
// A malformed asset stops construction with the loader's error; a missing font with the font's
// path. Destruction ends the scene contexts, then the project context, then the application.
class PipPathGame {
public:
    static constexpr const char* SplashScene = "SplashScene";

    PipPathGame(std::unique_ptr<engine::IPlatform> platform, PipPathGameDesc desc = {});
    ~PipPathGame();
    PipPathGame(const PipPathGame&) = delete;
    PipPathGame& operator=(const PipPathGame&) = delete;

    engine::Application& App() { return *_application; }
    engine::di::Context& ProjectContext() { return *_projectContext; }
    engine::di::Container& ProjectContainer() { return _projectContext->GetContainer(); }
    const engine::PersistentDataPath& DataPath() const { return _dataPath; }
    const DataBase::General::GameCFG::ConfigAssets& Config() const { return _assets; }

    // The running game scene's container (its context has run and not ended), or null.
    engine::di::Container* GameContainer() const;
    // The running game scene's ECS world, or null.
    engine::ecs::World* GameWorld() const;
    // The game scene's camera (tile picking), or null outside the game scene.
    engine::Camera* GameCamera() const { return _gameCamera.Get(); }
    // The black screen covers the picture (a scene change is under way): its window is open on
    // the project layer.
    bool BlackScreenShown();
    // The game's look: the tile, finish and pool-slot templates the views are made from.
    ECS::Game::Views::Look::GameLook& Look() { return *_look; }
    // The renderer, or null when nothing is drawn.
    engine::Renderer* GetRenderer() const { return _renderer.get(); }

private:
    void CreateFrameServices(PipPathGameDesc& desc);
    void RegisterScenes();

    std::unique_ptr<engine::Application> _application;
    engine::PersistentDataPath _dataPath;
    std::unique_ptr<engine::PreferenceStore> _preferences;
    std::unique_ptr<engine::AudioDevice> _audio;
    DataBase::General::GameCFG::ConfigAssets _assets;
    std::unique_ptr<::Utils::SeparateThreadExecutor::FrameRoutineRunner> _routines;
    engine::physics::PhysicsWorld _physics;
    std::unique_ptr<ECS::Game::Views::Look::GameLook> _look;
    std::unique_ptr<engine::IRenderBackend> _renderBackend;
    std::unique_ptr<engine::Font> _font;
    std::unique_ptr<engine::Renderer> _renderer;
    std::unique_ptr<engine::ui::EventSystem> _events;
    std::unique_ptr<engine::ui::CanvasRenderLink> _canvasLink;
    std::unique_ptr<engine::di::Context> _projectContext;
    engine::Ref<engine::Camera> _gameCamera;
    engine::Ref<Context::SceneContext> _gameContext;
    std::vector<int> _handlers;
};

} // namespace Runtime::Composition

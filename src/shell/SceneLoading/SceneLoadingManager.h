#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Inject.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/Application.h"
#include "kelvutils/SceneLoading/LoadingProcessor.h"
#include "screens/SceneLoading/ISceneLoadingManager.h"

namespace Runtime::Services::SceneLoading {

// The project-wide scene loading manager. CurrentScene starts as the engine's active scene at
// construction (at program start, the splash scene).
//
// LoadScene(key) clears the id generator and runs a new chain: black screen in (0.2 s), load
// "LoadingScene", unload the current scene and the unused assets, load `key`, unload
// "LoadingScene" and the unused assets, run the scene context "[MENU CONTEXT]" for "MainMenu"
// (exact comparison) or "[GAME CONTEXT]" for any other key, wait 1 frame, black screen out (0.2 s).
// A request while a chain runs is refused with a log line (the chain's fade-out still runs
// after the chain has ended; a request then starts a new chain, and the black screen completes
// the fade-out it cuts short). A chain that failed counts as ended.
class SceneLoadingManager final : public ISceneLoadingManager {
public:
    using Inject = engine::di::Args<engine::di::SignalBus&, engine::Application&>;
    using Interfaces = engine::di::Interfaces<ISceneLoadingManager>;

    static constexpr const char* MENU_SCENE = "MainMenu";
    static constexpr const char* LOAD_SCENE = "LoadingScene";
    static constexpr const char* MENU_CONTEXT = "[MENU CONTEXT]";
    static constexpr const char* GAME_CONTEXT = "[GAME CONTEXT]";
    // Frames between running the scene's context and lifting the black screen: the level is
    // built by then, and its menu opens while the black is still nearly whole.
    static constexpr int ContextDelayFrames = 1;

    SceneLoadingManager(engine::di::SignalBus& signalBus, engine::Application& application);

    const std::string& CurrentScene() const override { return _currentScene; }
    void LoadScene(const std::string& key) override;
    void LoadScene(EScene key) override;
    void ReloadScene() override;
    bool IsLoading() const override { return _processor && !_processor->IsFinished(); }

    // The latest chain's progress, 0 before the first request.
    float GetProgress() const;
    // The latest chain, or null before the first request.
    const KelvUtils::SceneLoading::LoadingProcessor* LatestProcessor() const { return _processor.get(); }

    // What opens the black-screen window when a transition starts. By default the window
    // framework's request on the project layer, when that layer is declared on the bus; empty:
    // nothing is opened, the fade still runs.
    void SetBlackScreenOpener(std::function<void()> opener) { _openBlackScreen = std::move(opener); }

private:
    engine::di::SignalBus& _signalBus;
    engine::Application& _application;
    std::string _currentScene;
    std::shared_ptr<KelvUtils::SceneLoading::LoadingProcessor> _processor;
    std::function<void()> _openBlackScreen;
};

} // namespace Runtime::Services::SceneLoading

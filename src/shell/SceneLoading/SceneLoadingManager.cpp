/*
 * Moves the game between scenes through a chain of steps built anew for each accepted request.
 * _processor holds the latest chain, and its state decides whether a new request is accepted.
 * _currentScene first names the scene to unload, then the target. The enum overload and
 * ReloadScene both go through the string overload, so the same refusal applies to them.
 */
#include "shell/SceneLoading/SceneLoadingManager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"

#include "kelvutils/SceneLoading/LoadingProcess.h"
#include "kelvutils/SceneLoading/UnloadProcess.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "screens/BlackScreen/BlackScreenWindow.h"
#include "services/Uid/UidGenerator.h"
#include "shell/SceneLoading/DelayProcess.h"
#include "shell/SceneLoading/ProjectWindowBack.h"
#include "shell/SceneLoading/RunContextProcess.h"

namespace Runtime::Services::SceneLoading {

std::string ToString(EScene scene) {
    switch (scene) {
    case EScene::SplashScene: return "SplashScene";
    case EScene::LoadingScene: return "LoadingScene";
    case EScene::MainMenu: return "MainMenu";
    case EScene::Game: return "Game";
    }
    throw std::out_of_range("EScene value out of range");
}

SceneLoadingManager::SceneLoadingManager(engine::di::SignalBus& signalBus, engine::Application& application)
    : _signalBus(signalBus), _application(application) {
    if (engine::Scene* active = application.Scenes().GetActiveScene()) _currentScene = active->Name();
    _openBlackScreen = [&signalBus] {
        using Quilvo::Signals::EWindowLayer;
        // Tested on each call, not at construction, so the project layer may be declared after
        // this manager is made.
        if (signalBus.IsDeclared<Quilvo::Signals::SignalOpenWindow>(EWindowLayer::Project))
            Quilvo::Signals::OpenWindow<Screens::BlackScreen::BlackScreenWindow>(signalBus, EWindowLayer::Project);
    };
}

void SceneLoadingManager::LoadScene(const std::string& key) {
    using namespace KelvUtils::SceneLoading;
    if (IsLoading()) {
        // Two chains at once would load and unload the same scenes under one black screen and
        // fade it in twice, so a request during a transition is refused.
        engine::Log::Info(fmt::format("[SceneLoadingManager] Request for {} refused: the transition to {} is running", key,
                                      _currentScene));
        return;
    }
    ::Services::Uid::UidGenerator::Clear();
    // Replaces the finished chain, releasing this manager's hold on it.
    _processor = std::make_shared<LoadingProcessor>();

    engine::SceneManager& scenes = _application.Scenes();
    engine::rx::Scheduler& scheduler = _application.GetScheduler();
    const std::string contextName = key == MENU_SCENE ? MENU_CONTEXT : GAME_CONTEXT;
    // The old scene is unloaded before the new one is loaded. Reloading "Game" depends on this:
    // two objects named "[GAME CONTEXT]" would otherwise exist when the context is looked up by
    // name. The first step opens the black-screen window as it is constructed, before DoProcess
    // starts the chain.
    _processor->AddProcess(std::make_unique<ProjectWindowBack>(_signalBus, scheduler, true, _openBlackScreen))
        .AddProcess(std::make_unique<LoadingProcess>(scenes, LOAD_SCENE, engine::ELoadSceneMode::Additive))
        .AddProcess(std::make_unique<UnloadProcess>(scenes, _currentScene))
        .AddProcess(std::make_unique<LoadingProcess>(scenes, key, engine::ELoadSceneMode::Additive))
        .AddProcess(std::make_unique<UnloadProcess>(scenes, LOAD_SCENE))
        .AddProcess(std::make_unique<RunContextProcess>(scenes, contextName))
        .AddProcess(std::make_unique<DelayProcess>(scheduler, ContextDelayFrames))
        .AddProcess(std::make_unique<ProjectWindowBack>(_signalBus, scheduler, false));
    _processor->DoProcess();
    // Must stay below the building of the chain, which needs the old name for unloading. From here
    // CurrentScene names the target, even while it is still loading.
    _currentScene = key;
}

void SceneLoadingManager::LoadScene(EScene key) { LoadScene(ToString(key)); }

// The copy keeps the key from aliasing _currentScene, which LoadScene assigns.
void SceneLoadingManager::ReloadScene() { LoadScene(std::string(_currentScene)); }

float SceneLoadingManager::GetProgress() const { return _processor ? _processor->Progress() : 0.0f; }

} // namespace Runtime::Services::SceneLoading

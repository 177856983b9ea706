#pragma once
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/rx/Disposable.h"
#include "quilvo/Abstracts/UiController.h"
#include "screens/SceneLoading/ISceneLoadingManager.h"
#include "screens/InGameMenu/InGameMenuView.h"

namespace engine::tween {
class TweenManager;
}
namespace ECS::Game::Components {
struct GameDataComponent;
}

namespace Screens::InGameMenu {

// Drives the in-game menu. Each showing hides every part, then shows what the current stage
// calls for: GameOver the retry container and the fader, LevelCompleted the next-level button,
// GameStart the tap-to-play element, Tutorial the fader, Play nothing; then it fires
// SignalMakeHudButtonsVisible, false for GameOver and LevelCompleted (the HUD's read-outs give
// way to the result) and true otherwise. The level counter follows the progress bound by
// SignalBindProperties; SignalOpenUi for StartMenu shows (Close false) or hides the tap-to-play
// element.
//
// Retry logs "OnRestart", kills every running tween and adds a RestartGameEvent to the world.
// Next level logs "OnNextLevelButton", kills every running tween and loads "Level_0" (the level
// itself comes from the stored progress).
class InGameMenuViewController final : public Quilvo::Abstracts::UiController<InGameMenuView>,
                                       public engine::di::IInitializable,
                                       public engine::di::IDisposable {
public:
    using Inject = engine::di::Args<InGameMenuView&, engine::di::SignalBus&, engine::ecs::World&,
                                    Runtime::Services::SceneLoading::ISceneLoadingManager&, engine::tween::TweenManager&>;

    InGameMenuViewController(InGameMenuView& view, engine::di::SignalBus& signalBus, engine::ecs::World& world,
                             Runtime::Services::SceneLoading::ISceneLoadingManager& sceneLoading,
                             engine::tween::TweenManager& tweens)
        : UiController(view), _signalBus(signalBus), _world(world), _sceneLoading(sceneLoading), _tweens(tweens) {}

    void Initialize() override;
    void Dispose() override { _subscriptions.Dispose(); }

    // Throws std::out_of_range naming the stage for a stage the menu has no contents for (the
    // two game-over transitions, or a value outside EGameStage); everything stays hidden then.
    void OnShow() override;
    void HideAll();
    void Bind(const ECS::Game::Components::GameDataComponent& data);
    void OnLevelChanged(int levelIndex);
    void OnRestart();
    void OnNextLevelButton();

    static constexpr const char* NextLevelScene = "Level_0";

private:
    engine::di::SignalBus& _signalBus;
    engine::ecs::World& _world;
    Runtime::Services::SceneLoading::ISceneLoadingManager& _sceneLoading;
    engine::tween::TweenManager& _tweens;
    engine::rx::CompositeDisposable _subscriptions;
};

} // namespace Screens::InGameMenu

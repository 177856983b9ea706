#pragma once
#include <string>

#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Scheduler.h"
#include "quilvo/Abstracts/UiController.h"
#include "screens/SceneLoading/ISceneLoadingManager.h"
#include "screens/InGameMenu/InGameMenuView.h"

namespace engine::tween {
class TweenManager;
}
namespace ECS::Game::Components {
struct GameDataComponent;
struct LossReasonComponent;
struct LevelResultComponent;
} // namespace ECS::Game::Components

namespace Screens::InGameMenu {

// Drives the in-game menu. Each showing hides every part, then shows what the current stage
// calls for: GameOver the retry container (saying why the run was lost, from the world's
// LossReasonComponent) and the fader, LevelCompleted the next-level button with the result card
// (from the world's LevelResultComponent), GameStart the tap-to-play element (and, at the start
// of the first level where the walker does not wait, the warning card), Tutorial the fader,
// Play nothing; then it fires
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
                                    Runtime::Services::SceneLoading::ISceneLoadingManager&, engine::tween::TweenManager&,
                                    engine::rx::Scheduler*>;

    InGameMenuViewController(InGameMenuView& view, engine::di::SignalBus& signalBus, engine::ecs::World& world,
                             Runtime::Services::SceneLoading::ISceneLoadingManager& sceneLoading,
                             engine::tween::TweenManager& tweens, engine::rx::Scheduler* scheduler = nullptr)
        : UiController(view), _signalBus(signalBus), _world(world), _sceneLoading(sceneLoading), _tweens(tweens),
          _scheduler(scheduler) {}

    void Initialize() override;
    void Dispose() override {
        _subscriptions.Dispose();
        _winCard.Dispose();
    }

    // Throws std::out_of_range naming the stage for a stage the menu has no contents for (the
    // two game-over transitions, or a value outside EGameStage); everything stays hidden then.
    void OnShow() override;
    void HideAll();
    void Bind(const ECS::Game::Components::GameDataComponent& data);
    void OnLevelChanged(int levelIndex);
    void OnRestart();
    void OnNextLevelButton();

    static constexpr const char* NextLevelScene = "Level_0";
    // The first level (zero-based index) where the walker no longer stops before a gap: its
    // start shows the no-wait warning card.
    static constexpr int FirstNoWaitLevel = 1;
    // With a scheduler the result card (with the next-level button) comes this long after the
    // menu shows for a completed level: the character reaches the chest, the lid opens and the
    // dance starts first.
    static constexpr double WinCardAfterSeconds = 1.5;

    // The retry card's words for a lost run, and the win card's three lines.
    static std::string LossText(const ECS::Game::Components::LossReasonComponent& reason);
    struct ResultLines {
        std::string Level, Tiles, Next;
    };
    static ResultLines ResultText(const ECS::Game::Components::LevelResultComponent& result);

private:
    engine::di::SignalBus& _signalBus;
    engine::ecs::World& _world;
    Runtime::Services::SceneLoading::ISceneLoadingManager& _sceneLoading;
    engine::tween::TweenManager& _tweens;
    engine::rx::CompositeDisposable _subscriptions;
    engine::rx::Scheduler* _scheduler;
    engine::rx::SerialDisposable _winCard;
    int _levelIndex = 0;
};

} // namespace Screens::InGameMenu

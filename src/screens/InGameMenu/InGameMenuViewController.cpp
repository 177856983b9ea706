/*
 * Shows the part of the menu that fits the current game stage and turns its two buttons into a
 * restart or a scene change. Initialize connects clicks and signals; the progress signal leads to
 * Bind, which keeps the level index up to date. Each OnShow hides everything, reads the stage and
 * the result data from the ECS world, shows the matching parts and tells the HUD whether to
 * appear. Button presses end in the world, as a restart event, or in the scene loader.
 */
#include "screens/InGameMenu/InGameMenuViewController.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ecs/components/RunOutcomeComponents.h"
#include "engine/core/RectTransform.h"
#include "engine/rx/Lifetime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "game/ecs/components/EGameStage.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "game/ecs/components/events/RestartGameEvent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "screens/SceneLoading/ISceneLoadingManager.h"
#include "game/signals/SignalBindProperties.h"
#include "game/signals/SignalMakeHudButtonsVisible.h"
#include "game/signals/SignalOpenUi.h"
#include "screens/Common/DefaultSelection.h"

namespace Screens::InGameMenu {

using ECS::Game::Components::EGameStage;

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
// For components: switches the object that owns the component. A GameObject pointer picks the
// plain overload above, and both accept null, so absent view fields need no check at the call.
template <class T>
void SetActive(T* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

// A stage without a name is given as its number, so the exception text in OnShow can still
// identify it.
std::string StageText(EGameStage stage) {
    if (const char* name = StageName(stage)) return name;
    return std::to_string(static_cast<int>(stage));
}

// Ties a widget click to the lifetime of `owner` and of the controller.
void OnClick(engine::ui::Button* button, engine::GameObject& owner, engine::rx::CompositeDisposable& subscriptions,
             std::function<void()> action) {
    if (!button) return;
    const int id = button->OnClick().AddListener(std::move(action));
    // Holds a Ref and not a bare pointer, because the button may already be destroyed when the
    // subscription ends; there is then no listener left to remove.
    auto subscription = engine::rx::Disposable::Create([ref = engine::Ref<engine::ui::Button>(button), id] {
        if (engine::ui::Button* alive = ref.Get()) alive->OnClick().RemoveListener(id);
    });
    subscriptions.Add(engine::rx::AddTo(subscription, owner));
}

} // namespace

void InGameMenuViewController::Initialize() {
    engine::GameObject& view = View.GetGameObject();
    OnClick(View.RetryButton, view, _subscriptions, [this] { OnRestart(); });
    OnClick(View.NextLevelButton, view, _subscriptions, [this] { OnNextLevelButton(); });
    // Each card shows with its button focused, for the keyboard and the gamepad.
    if (View.RetryContainer && View.RetryButton) Common::AddDefaultSelection(*View.RetryContainer, *View.RetryButton);
    if (View.NextLevelButton) Common::AddDefaultSelection(View.NextLevelButton->GetGameObject(), *View.NextLevelButton);
    _signalBus.SubscribeUntilDestroyed<SignalBindProperties>(view, [this](const SignalBindProperties& signal) { Bind(signal.Data); });
    engine::GameObject* playButton = View.PlayButton;
    // The StartMenu handler lives as long as the play button, so it is skipped without one. Set-up
    // that does not depend on that button has to come before this return.
    if (!playButton) return;
    _signalBus.SubscribeUntilDestroyed<SignalOpenUi>(*playButton, [this](const SignalOpenUi& signal) {
        if (signal.Type != EUiType::StartMenu) return;
        if (View.PlayButton) View.PlayButton->SetActive(!signal.Close);
        // Closing the start menu also removes the warning, but opening it does not bring the
        // warning back: that depends on the level and is decided in OnShow.
        if (signal.Close && View.NoWaitWarning) View.NoWaitWarning->SetActive(false);
    });
}

void InGameMenuViewController::OnShow() {
    UiController::OnShow();
    // Starts from an empty menu, so each case below names only what it shows and nothing is left
    // over from the previous stage.
    HideAll();
    const EGameStage stage = ECS::Utils::Extensions::EcsExtensions::GetGameStageType(_world);
    switch (stage) {
    case EGameStage::GameOver:
        if (View.LossMessage) {
            auto& losses = _world.GetFilter<engine::ecs::Inc<ECS::Game::Components::LossReasonComponent>>();
            // Only the first loss entry is used; with none, the general text replaces whatever an
            // earlier loss left on the label.
            View.LossMessage->SetText(losses.Count() > 0 ? LossText(losses.Get<ECS::Game::Components::LossReasonComponent>(0))
                                                         : "The chain broke.\nGive it another go!");
        }
        SetActive(View.RetryContainer, true);
        SetActive(View.FaderAll, true);
        break;
    case EGameStage::Play: break;
    case EGameStage::LevelCompleted: {
        auto& results = _world.GetFilter<engine::ecs::Inc<ECS::Game::Components::LevelResultComponent>>();
        // Without a result entry the labels keep their present text and the card is still shown.
        if (results.Count() > 0) {
            const ResultLines lines = ResultText(results.Get<ECS::Game::Components::LevelResultComponent>(0));
            if (View.ResultLevel) View.ResultLevel->SetText(lines.Level);
            if (View.ResultTiles) View.ResultTiles->SetText(lines.Tiles);
            if (View.ResultNext) View.ResultNext->SetText(lines.Next);
        }
        if (_scheduler) {
            // The card and its button appear only after a delay. The stage is read again when the
            // timer fires, because the game may have left LevelCompleted by then and the card
            // would cover another stage.
            auto timer = _scheduler->AfterSeconds(WinCardAfterSeconds, [this] {
                if (ECS::Utils::Extensions::EcsExtensions::GetGameStageType(_world) == EGameStage::LevelCompleted)
                    SetActive(View.NextLevelButton, true);
            });
            // The callback uses the view and this controller, so the timer is tied to the view;
            // _winCard also keeps it within HideAll's reach.
            engine::rx::AddTo(timer, View.GetGameObject());
            _winCard.Set(timer);
        } else {
            // With no scheduler there is nothing to wait on, so the card shows at once.
            SetActive(View.NextLevelButton, true);
        }
        break;
    }
    case EGameStage::GameStart:
        SetActive(View.PlayButton, true);
        // Relies on OnLevelChanged having stored the current level before the menu is shown.
        SetActive(View.NoWaitWarning, _levelIndex == FirstNoWaitLevel);
        break;
    case EGameStage::Tutorial: SetActive(View.FaderAll, true); break;
    // Thrown after HideAll and before the signal below: an unsupported stage leaves the menu empty
    // and the HUD's visibility unchanged.
    default: throw std::out_of_range("[InGameMenuViewController] No menu contents for stage: " + StageText(stage));
    }
    // The HUD is seen under the menu while a level is played, not beside a result.
    const bool result = stage == EGameStage::GameOver || stage == EGameStage::LevelCompleted;
    // Fired on every show that gets this far, with true as well as false, so the read-outs hidden
    // beside a result return at the next stage.
    _signalBus.Fire(::Signals::SignalMakeHudButtonsVisible(!result));
}

void InGameMenuViewController::HideAll() {
    // Lets go of the win card's timer from an earlier show first, so it does not bring the card up
    // over newer contents.
    _winCard.Set(nullptr);
    SetActive(View.PlayButton, false);
    SetActive(View.RetryContainer, false);
    SetActive(View.NextLevelButton, false);
    SetActive(View.UpgradeShopRoot, false);
    SetActive(View.LevelCounterUIView, false);
    SetActive(View.FaderAll, false);
    SetActive(View.NoWaitWarning, false);
}

// Picks the most specific sentence the data allows. A stands for the side before the gap and B for
// the side after it: with GotA 3, NeededA 5 and B matching, the text is "Wrong tile: its 3 did not
// match the 5 before the gap."
std::string InGameMenuViewController::LossText(const ECS::Game::Components::LossReasonComponent& reason) {
    using ECS::Game::Components::ELossReason;
    if (reason.Reason == ELossReason::EmptyGap) return "The walker reached an empty gap.\nFill each gap before the walker gets there!";
    const bool a = reason.WrongA(), b = reason.WrongB();
    if (a && b)
        return fmt::format("Wrong tile: its {} and {} did not match the {} and {} on each side of the gap.", reason.GotA,
                           reason.GotB, reason.NeededA, reason.NeededB);
    if (a) return fmt::format("Wrong tile: its {} did not match the {} before the gap.", reason.GotA, reason.NeededA);
    if (b) return fmt::format("Wrong tile: its {} did not match the {} after the gap.", reason.GotB, reason.NeededB);
    // Reached when the reason is not an empty gap and neither side is reported wrong.
    return "The chain broke.\nGive it another go!";
}

// Indices are zero-based and shown plus one. LevelIndex 4, TilesPlaced 1, NextLevelIndex 5 and
// NextGaps 3 give "LEVEL 5 COMPLETE", "1 tile placed" and "Next: LEVEL 6 · 3 gaps"; a count of 0
// takes the plural.
InGameMenuViewController::ResultLines InGameMenuViewController::ResultText(const ECS::Game::Components::LevelResultComponent& result) {
    ResultLines lines;
    lines.Level = fmt::format("LEVEL {} COMPLETE", result.LevelIndex + 1);
    lines.Tiles = fmt::format("{} tile{} placed", result.TilesPlaced, result.TilesPlaced == 1 ? "" : "s");
    lines.Next = fmt::format("Next: LEVEL {} \u00b7 {} gap{}", result.NextLevelIndex + 1, result.NextGaps, result.NextGaps == 1 ? "" : "s");
    return lines;
}

void InGameMenuViewController::Bind(const ECS::Game::Components::GameDataComponent& data) {
    auto subscription = data.ReferenceGameData.CurrentLevelIndex->Subscribe([this](const int& level) { OnLevelChanged(level); });
    _subscriptions.Add(engine::rx::AddTo(subscription, View.GetGameObject()));
}

void InGameMenuViewController::OnLevelChanged(int levelIndex) {
    // Kept even when the view has no level counter, since OnShow compares it with
    // FirstNoWaitLevel.
    _levelIndex = levelIndex;
    if (View.LevelCounterUIView) View.LevelCounterUIView->SetViewForLevel(levelIndex);
}

void InGameMenuViewController::OnRestart() {
    engine::Log::Debug("OnRestart");
    // Reaches every tween in the manager, not just the menu's own, so none carries on into the
    // restarted run.
    _tweens.KillAll(false);
    // Only leaves a request in the world; the restart itself is not done here.
    _world.NewEntity().Get<ECS::Game::Components::Events::RestartGameEvent>();
}

void InGameMenuViewController::OnNextLevelButton() {
    engine::Log::Debug("OnNextLevelButton");
    // A second press while the transition runs (a tap, then the submit key) would kill the
    // black screen's fade-in with the game's tweens and stall the transition under it.
    if (_sceneLoading.IsLoading()) return;
    // Must come before LoadScene, so that tweens started by the new transition are not killed with
    // the old ones.
    _tweens.KillAll(false);
    _sceneLoading.LoadScene(NextLevelScene);
}

} // namespace Screens::InGameMenu

#include "screens/InGameMenu/InGameMenuViewController.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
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
template <class T>
void SetActive(T* component, bool active) {
    if (component) component->GetGameObject().SetActive(active);
}

std::string StageText(EGameStage stage) {
    if (const char* name = StageName(stage)) return name;
    return std::to_string(static_cast<int>(stage));
}

// Ties a widget click to the lifetime of `owner` and of the controller.
void OnClick(engine::ui::Button* button, engine::GameObject& owner, engine::rx::CompositeDisposable& subscriptions,
             std::function<void()> action) {
    if (!button) return;
    const int id = button->OnClick().AddListener(std::move(action));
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
    if (!playButton) return;
    _signalBus.SubscribeUntilDestroyed<SignalOpenUi>(*playButton, [this](const SignalOpenUi& signal) {
        if (signal.Type != EUiType::StartMenu) return;
        if (View.PlayButton) View.PlayButton->SetActive(!signal.Close);
    });
}

void InGameMenuViewController::OnShow() {
    UiController::OnShow();
    HideAll();
    const EGameStage stage = ECS::Utils::Extensions::EcsExtensions::GetGameStageType(_world);
    switch (stage) {
    case EGameStage::GameOver:
        SetActive(View.RetryContainer, true);
        SetActive(View.FaderAll, true);
        break;
    case EGameStage::Play: break;
    case EGameStage::LevelCompleted: SetActive(View.NextLevelButton, true); break;
    case EGameStage::GameStart: SetActive(View.PlayButton, true); break;
    case EGameStage::Tutorial: SetActive(View.FaderAll, true); break;
    default: throw std::out_of_range("[InGameMenuViewController] No menu contents for stage: " + StageText(stage));
    }
    // The HUD is seen under the menu while a level is played, not beside a result.
    const bool result = stage == EGameStage::GameOver || stage == EGameStage::LevelCompleted;
    _signalBus.Fire(::Signals::SignalMakeHudButtonsVisible(!result));
}

void InGameMenuViewController::HideAll() {
    SetActive(View.PlayButton, false);
    SetActive(View.RetryContainer, false);
    SetActive(View.NextLevelButton, false);
    SetActive(View.UpgradeShopRoot, false);
    SetActive(View.LevelCounterUIView, false);
    SetActive(View.FaderAll, false);
}

void InGameMenuViewController::Bind(const ECS::Game::Components::GameDataComponent& data) {
    auto subscription = data.ReferenceGameData.CurrentLevelIndex->Subscribe([this](const int& level) { OnLevelChanged(level); });
    _subscriptions.Add(engine::rx::AddTo(subscription, View.GetGameObject()));
}

void InGameMenuViewController::OnLevelChanged(int levelIndex) {
    if (View.LevelCounterUIView) View.LevelCounterUIView->SetViewForLevel(levelIndex);
}

void InGameMenuViewController::OnRestart() {
    engine::Log::Debug("OnRestart");
    _tweens.KillAll(false);
    _world.NewEntity().Get<ECS::Game::Components::Events::RestartGameEvent>();
}

void InGameMenuViewController::OnNextLevelButton() {
    engine::Log::Debug("OnNextLevelButton");
    // A second press while the transition runs (a tap, then the submit key) would kill the
    // black screen's fade-in with the game's tweens and stall the transition under it.
    if (_sceneLoading.IsLoading()) return;
    _tweens.KillAll(false);
    _sceneLoading.LoadScene(NextLevelScene);
}

} // namespace Screens::InGameMenu

/*
 * Writes game progress into two HUD labels and switches the whole view on or off by signal.
 * Initialize sets up both signal subscriptions; the progress signal leads to Bind, which
 * subscribes to the coin and level values, and their callbacks write the text. The signal handler
 * and OnShow share one visibility flag.
 */
#include "screens/GameHud/GameHoodController.h"

#include <fmt/format.h>

#include "engine/rx/Lifetime.h"
#include "engine/ui/Text.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "game/signals/SignalBindProperties.h"
#include "game/signals/SignalMakeHudButtonsVisible.h"

namespace Screens::GameHud {

void GameHoodController::Initialize() {
    engine::GameObject& view = View.GetGameObject();
    _signalBus.SubscribeUntilDestroyed<SignalBindProperties>(view, [this](const SignalBindProperties& signal) { Bind(signal.Data); });
    _signalBus.SubscribeUntilDestroyed<::Signals::SignalMakeHudButtonsVisible>(
        view, [this](const ::Signals::SignalMakeHudButtonsVisible& signal) { SetReadOutsVisible(signal.Visible); });
}

void GameHoodController::OnShow() {
    if (!_readOutsVisible) View.Hide();
}

void GameHoodController::SetReadOutsVisible(bool visible) {
    // Stored before the early return: a "false" that arrives while the window is inactive changes
    // nothing on screen now, but makes the next OnShow hide the view.
    _readOutsVisible = visible;
    // A window that does not show the HUD keeps it hidden; OnShow applies the word later.
    if (!IsActive() || View.IsShow() == visible) return;
    if (visible) View.Show();
    else View.Hide();
}

void GameHoodController::Bind(const ECS::Game::Components::GameDataComponent& data) {
    engine::GameObject& view = View.GetGameObject();
    // The callback captures this controller, so the subscription is tied to the view instead of
    // being left open-ended.
    engine::rx::AddTo(data.ReferenceGameData.Coins->Subscribe([this](const int& coins) { OnCoinsChanged(coins); }), view);
    engine::rx::AddTo(data.ReferenceGameData.CurrentLevelIndex->Subscribe([this](const int& level) { OnLevelChanged(level); }),
                      view);
}

void GameHoodController::OnLevelChanged(int levelIndex) {
    if (View.levelIndex) View.levelIndex->SetText(fmt::format("LEVEL {0}", levelIndex + 1));
}

void GameHoodController::OnCoinsChanged(int coins) {
    if (View.coinsCount) View.coinsCount->SetText(fmt::format("{0}", coins));
}

} // namespace Screens::GameHud

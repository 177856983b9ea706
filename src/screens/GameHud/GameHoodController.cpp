#include "screens/GameHud/GameHoodController.h"

#include <fmt/format.h>

#include "engine/rx/Lifetime.h"
#include "engine/ui/Text.h"
#include "game/ecs/components/GameDataComponent.h"
#include "shell/signals/SignalBindProperties.h"

namespace Screens::GameHud {

void GameHoodController::Initialize() {
    _signalBus.SubscribeUntilDestroyed<SignalBindProperties>(View.GetGameObject(),
                                                             [this](const SignalBindProperties& signal) { Bind(signal.Data); });
}

void GameHoodController::Bind(const ECS::Game::Components::GameDataComponent& data) {
    engine::GameObject& view = View.GetGameObject();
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

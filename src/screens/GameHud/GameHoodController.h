#pragma once
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "quilvo/Abstracts/UiController.h"
#include "screens/GameHud/GameHoodView.h"

namespace ECS::Game::Components {
struct GameDataComponent;
}

namespace Screens::GameHud {

// Keeps the HUD's read-outs on the progress published by SignalBindProperties: "LEVEL n" for
// the zero-based level index n - 1, the coins in digits. Every observation ends with the view.
class GameHoodController final : public Quilvo::Abstracts::UiController<GameHoodView>, public engine::di::IInitializable {
public:
    using Inject = engine::di::Args<GameHoodView&, engine::di::SignalBus&>;

    GameHoodController(GameHoodView& view, engine::di::SignalBus& signalBus) : UiController(view), _signalBus(signalBus) {}

    void Initialize() override;
    void Bind(const ECS::Game::Components::GameDataComponent& data);
    void OnLevelChanged(int levelIndex);
    void OnCoinsChanged(int coins);

private:
    engine::di::SignalBus& _signalBus;
};

} // namespace Screens::GameHud

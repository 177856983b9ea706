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
//
// SignalMakeHudButtonsVisible hides or shows the read-outs while the window stays open (the
// in-game menu fires it each time it shows, from the stage). The last word is kept: a window
// shown again later shows the read-outs only if it was "visible".
class GameHoodController final : public Quilvo::Abstracts::UiController<GameHoodView>, public engine::di::IInitializable {
public:
    using Inject = engine::di::Args<GameHoodView&, engine::di::SignalBus&>;

    GameHoodController(GameHoodView& view, engine::di::SignalBus& signalBus) : UiController(view), _signalBus(signalBus) {}

    void Initialize() override;
    void Bind(const ECS::Game::Components::GameDataComponent& data);
    void OnLevelChanged(int levelIndex);
    void OnCoinsChanged(int coins);
    void OnShow() override;

private:
    void SetReadOutsVisible(bool visible);

    engine::di::SignalBus& _signalBus;
    bool _readOutsVisible = true;
};

} // namespace Screens::GameHud

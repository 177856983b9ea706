/*
 * Turns the simulation's two menu calls into window signals on the bus, so the caller depends on
 * an interface and not on window types.
 */
#pragma once
#include "engine/di/Inject.h"
#include "engine/di/SignalBus.h"
#include "game/systems/IInGameMenuRequests.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "screens/InGameMenu/InGameMenuWindow.h"

namespace Runtime::Screens::InGameMenu {

// The in-game menu requests as window signals on the local layer.
class WindowInGameMenuRequests final : public ECS::Game::Systems::IInGameMenuRequests {
public:
    using Inject = engine::di::Args<engine::di::SignalBus&>;
    using Interfaces = engine::di::Interfaces<ECS::Game::Systems::IInGameMenuRequests>;

    explicit WindowInGameMenuRequests(engine::di::SignalBus& signals) : _signals(signals) {}

    void OpenInGameMenu() override {
        Quilvo::Signals::OpenWindow<InGameMenuWindow>(_signals, Quilvo::Signals::EWindowLayer::Local);
    }
    // Unlike OpenInGameMenu this names no window, only the layer, so the caller must know that the
    // menu is what a back step there would leave.
    void BackWindow() override { Quilvo::Signals::BackWindow(_signals, Quilvo::Signals::EWindowLayer::Local); }

private:
    // Held by reference, so the bus must outlive this object.
    engine::di::SignalBus& _signals;
};

} // namespace Runtime::Screens::InGameMenu

/*
 * Turns the two menu requests into signals on the injected bus, so a caller that knows only
 * IInGameMenuRequests needs neither the window type nor the signal helpers.
 */
#pragma once
#include "engine/di/Inject.h"
#include "engine/di/SignalBus.h"
#include "game/systems/IInGameMenuRequests.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "screens/InGameMenu/InGameMenuWindow.h"

namespace ECS::Game::Systems {

// The in-game menu requests as window signals on the local layer.
class WindowInGameMenuRequests final : public IInGameMenuRequests {
public:
    using Inject = engine::di::Args<engine::di::SignalBus&>;
    using Interfaces = engine::di::Interfaces<IInGameMenuRequests>;

    explicit WindowInGameMenuRequests(engine::di::SignalBus& signals) : _signals(signals) {}

    void OpenInGameMenu() override {
        Quilvo::Signals::OpenWindow<Runtime::Screens::InGameMenu::InGameMenuWindow>(_signals, Quilvo::Signals::EWindowLayer::Local);
    }
    void BackWindow() override { Quilvo::Signals::BackWindow(_signals, Quilvo::Signals::EWindowLayer::Local); }

private:
    // Held by reference and not owned, so the bus must outlive this object.
    engine::di::SignalBus& _signals;
};

} // namespace ECS::Game::Systems

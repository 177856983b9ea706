/*
 * Lets the game's systems ask for the pause menu through an interface, without knowing any window
 * type; each request becomes an open signal on the bus.
 */
#pragma once
#include "engine/di/Inject.h"
#include "engine/di/SignalBus.h"
#include "game/systems/IPauseMenuRequests.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "screens/Pause/PauseWindow.h"

namespace Screens::Pause {

// The pause request as a window signal on the local layer.
class WindowPauseMenuRequests final : public ECS::Game::Systems::IPauseMenuRequests {
public:
    using Inject = engine::di::Args<engine::di::SignalBus&>;
    using Interfaces = engine::di::Interfaces<ECS::Game::Systems::IPauseMenuRequests>;

    explicit WindowPauseMenuRequests(engine::di::SignalBus& signals) : _signals(signals) {}

    void OpenPauseMenu() override { Quilvo::Signals::OpenWindow<PauseWindow>(_signals, Quilvo::Signals::EWindowLayer::Local); }

private:
    // Held by reference, so the bus must outlive this object.
    engine::di::SignalBus& _signals;
};

} // namespace Screens::Pause

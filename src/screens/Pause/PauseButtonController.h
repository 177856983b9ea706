#pragma once
#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/SignalBus.h"
#include "engine/ecs/World.h"
#include "quilvo/Abstracts/UiController.h"
#include "screens/Pause/PauseButtonView.h"

namespace Screens::Pause {

// The HUD's pause button: a click asks the simulation for a pause (a PauseGameEvent; the
// simulation decides and opens the pop-up). It hides with the HUD's read-outs beside a result
// (SignalMakeHudButtonsVisible) and keeps the last word for when its window shows again.
class PauseButtonController final : public Quilvo::Abstracts::UiController<PauseButtonView>,
                                    public engine::di::IInitializable {
public:
    using Inject = engine::di::Args<PauseButtonView&, engine::di::SignalBus&, engine::ecs::World&>;

    PauseButtonController(PauseButtonView& view, engine::di::SignalBus& signals, engine::ecs::World& world)
        : UiController(view), _signals(signals), _world(world) {}

    void Initialize() override;
    void OnShow() override;
    void OnPause();

private:
    void SetVisible(bool visible);

    engine::di::SignalBus& _signals;
    engine::ecs::World& _world;
    bool _visible = true;
};

} // namespace Screens::Pause

/*
 * Passes clicks on the pause button to the simulation and keeps the button's visibility in step
 * with a signal. The last visibility asked for lives in _visible: SetVisible records it and
 * applies it while the controller is active, and OnShow applies a recorded false later.
 */
#include "screens/Pause/PauseButtonController.h"

#include "engine/rx/Disposable.h"
#include "engine/rx/Lifetime.h"
#include "engine/ui/Button.h"
#include "game/ecs/components/events/PauseGameEvent.h"
#include "game/signals/SignalMakeHudButtonsVisible.h"

namespace Screens::Pause {

void PauseButtonController::Initialize() {
    engine::GameObject& view = View.GetGameObject();
    if (engine::ui::Button* button = View.Button) {
        const int id = button->OnClick().AddListener([this] { OnPause(); });
        // Removes the listener when the view's object is destroyed. The button may be gone by
        // then, so it is held through a Ref and checked before use.
        engine::rx::AddTo(engine::rx::Disposable::Create([ref = engine::Ref<engine::ui::Button>(button), id] {
                              if (auto* alive = ref.Get()) alive->OnClick().RemoveListener(id);
                          }),
                          view);
    }
    _signals.SubscribeUntilDestroyed<::Signals::SignalMakeHudButtonsVisible>(
        view, [this](const ::Signals::SignalMakeHudButtonsVisible& signal) { SetVisible(signal.Visible); });
}

void PauseButtonController::OnShow() {
    if (!_visible) View.Hide();
}

void PauseButtonController::OnPause() { _world.NewEntity().Get<ECS::Game::Components::Events::PauseGameEvent>(); }

void PauseButtonController::SetVisible(bool visible) {
    _visible = visible;
    // An inactive controller only remembers the value: a false arriving while the window is closed
    // takes effect in OnShow.
    if (!IsActive() || View.IsShow() == visible) return;
    if (visible) View.Show();
    else View.Hide();
}

} // namespace Screens::Pause

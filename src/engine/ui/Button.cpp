/*
 * Raises one click event for left clicks and submits alike, and runs the pressed flash that a
 * submit starts, which Update ends on unscaled time.
 */
#include "engine/ui/Button.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine::ui {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button == EPointerButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // The click callbacks run first and may disable the button, in which case no flash starts.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(ESelectionState::Pressed, false);
    _flashing = true;
    _flashElapsed = 0.0f;
}

void Button::Update() {
    if (!_flashing) return;
    _flashElapsed += GetGameObject().GetScene()->Manager().GetTime().UnscaledDeltaTime();
    if (_flashElapsed < TintColors.FadeDuration) return;
    _flashing = false;
    DoStateTransition(CurrentSelectionState(), false);
}

} // namespace engine::ui

/*
 * Turns clicks and submits into one click event, and gives a submit a brief pressed look, since it
 * has no pointer press to show. OnSubmit starts a timer that Update runs down before restoring the
 * real state.
 */
#include "quilvo/customselectables/CustomButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace CustomSelectables {

using namespace engine::ui;

void CustomButton::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

void CustomButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != EPointerButton::Left) return;
    Press();
}

void CustomButton::OnSubmit(BaseEventData&) {
    Press();
    // Checked again because a click listener may have disabled or deactivated the button.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    DoStateTransition(ESelectionState::Pressed, false);
    _flashing = true;
    _elapsed = 0.0f;
}

void CustomButton::Update() {
    if (!_flashing) return;
    // With a fade of 0.1 and steps of 0.016, the flash ends on the seventh update, at 0.112. A new
    // submit restarts the count.
    _elapsed += static_cast<float>(GetGameObject().GetScene()->Manager().GetTime().UnscaledDeltaTime());
    if (_elapsed < TintColors.FadeDuration) return;
    _flashing = false;
    DoStateTransition(CurrentSelectionState(), false);
}

} // namespace CustomSelectables

/*
 * Holds an on/off state and keeps it in step with a group. Clicks and submits pass through Flip to
 * Set, which stores the state, lets the group switch the others off, fades the check mark and then
 * runs the listeners. Registration follows enabling, while _group keeps the membership across a
 * disable.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::Set(bool on, bool sendCallback) {
    if (_isOn == on) return;
    // Stored before the group is asked, since AnyTogglesOn reads it: switching off the only toggle
    // on finds none on, and without AllowSwitchOff it goes back on.
    _isOn = on;
    ToggleGroup* group = _group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff)) {
            _isOn = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    ShowCheckMark(false);
    if (sendCallback) _onValueChanged.Invoke(_isOn);
}

void Toggle::Flip() {
    if (IsActiveAndEnabled() && IsInteractable()) Set(!_isOn, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button == EPointerButton::Left) Flip();
}

void Toggle::OnSubmit(BaseEventData&) { Flip(); }

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember) {
    if (ToggleGroup* old = _group.Get()) old->UnregisterToggle(*this);
    // Enabling and disabling pass false, so only the registration changes and _group is still
    // there for the next OnEnable.
    if (setMember) _group = group;
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::ShowCheckMark(bool instant) {
    if (Graphic* mark = CheckMark.Get())
        mark->CrossFadeColor(Color(1.0f, 1.0f, 1.0f, _isOn ? 1.0f : 0.0f), instant ? 0.0f : TintColors.FadeDuration, true, true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(_group.Get(), false);
    ShowCheckMark(true);
}

void Toggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = _group.Get()) group->EnsureValidState();
    Selectable::OnDestroy();
}

} // namespace engine::ui

/*
 * Holds an on/off state and coordinates it with an optional group. Clicks, submits and setters all
 * end in Set, which lets the group switch the others off before this toggle's own listeners run.
 * Membership in the group's list follows enabling and disabling, while the group reference itself
 * is kept.
 */
#include "quilvo/customselectables/CustomToggle.h"

#include "quilvo/customselectables/CustomToggleGroup.h"

namespace CustomSelectables {

using namespace engine::ui;

void CustomToggle::Set(bool value, bool sendCallback) {
    if (_isOn == value) return;
    // Stored before the group is told: when the group switches the others off, they find this one
    // on and do not turn themselves back on.
    _isOn = value;
    CustomToggleGroup* group = _group.Get();
    if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(this, sendCallback);
        }
    }
    // Passes the final state, which the group rule may have set back to true.
    if (sendCallback) _onValueChanged.Invoke(_isOn);
}

void CustomToggle::Flip() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    Set(!_isOn, true);
}

void CustomToggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != EPointerButton::Left) return;
    Flip();
}

void CustomToggle::OnSubmit(BaseEventData&) { Flip(); }

void CustomToggle::SetToggleGroup(CustomToggleGroup* newGroup, bool setMemberValue) {
    if (CustomToggleGroup* current = _group.Get()) current->UnregisterToggle(this);
    // Disabling passes false here, so the toggle leaves the list but rejoins the same group when
    // enabled.
    if (setMemberValue) _group = engine::Ref<CustomToggleGroup>(newGroup);
    if (newGroup && IsActiveAndEnabled()) newGroup->RegisterToggle(this);
    if (newGroup && _isOn && IsActiveAndEnabled()) newGroup->NotifyToggleOn(this);
}

void CustomToggle::OnEnable() {
    CustomSelectable::OnEnable();
    SetToggleGroup(_group.Get(), false);
}

void CustomToggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    CustomSelectable::OnDisable();
}

void CustomToggle::OnDestroy() {
    if (CustomToggleGroup* group = _group.Get()) group->EnsureValidState();
    CustomSelectable::OnDestroy();
}

} // namespace CustomSelectables

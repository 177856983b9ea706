/*
 * Enforces the one-on rule over a list of borrowed toggles kept in order of registration. Toggles
 * call in when they switch on, and the group answers through their setters, which may call back
 * into the group. "Active" in the method names means switched on, not enabled.
 */
#include "quilvo/customselectables/CustomToggleGroup.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "quilvo/customselectables/CustomToggle.h"

namespace CustomSelectables {

void CustomToggleGroup::NotifyToggleOn(CustomToggle* toggle, bool sendCallback) {
    if (!toggle || std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end())
        throw std::invalid_argument(fmt::format("Toggle {0} is not part of ToggleGroup {1}",
                                                toggle ? toggle->GetGameObject().Name() : "null", GetGameObject().Name()));
    // Walks a copy, because listeners run by the setters may register or unregister toggles and so
    // change the list.
    for (CustomToggle* other : std::vector<CustomToggle*>(_toggles)) {
        if (other == toggle) continue;
        if (sendCallback) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

void CustomToggleGroup::RegisterToggle(CustomToggle* toggle) {
    if (toggle && std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.push_back(toggle);
}

void CustomToggleGroup::UnregisterToggle(CustomToggle* toggle) { std::erase(_toggles, toggle); }

// With none on, switches on the first registered toggle; with several on, keeps the earliest and
// switches off the rest. If the second and third of three are on, the second stays.
void CustomToggleGroup::EnsureValidState() {
    if (!_allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
        CustomToggle* first = _toggles.front();
        first->SetIsOn(true);
        // A listener of the change may have taken the toggle out of the group meanwhile.
        if (std::find(_toggles.begin(), _toggles.end(), first) != _toggles.end()) NotifyToggleOn(first);
    }
    auto on = ActiveToggles();
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

bool CustomToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const CustomToggle* t) { return t->IsOn(); });
}

std::vector<CustomToggle*> CustomToggleGroup::ActiveToggles() const {
    std::vector<CustomToggle*> on;
    for (CustomToggle* toggle : _toggles)
        if (toggle->IsOn()) on.push_back(toggle);
    return on;
}

CustomToggle* CustomToggleGroup::GetFirstActiveToggle() const {
    for (CustomToggle* toggle : _toggles)
        if (toggle->IsOn()) return toggle;
    return nullptr;
}

void CustomToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool previous = _allowSwitchOff;
    // Without this, the last toggle to go off would find none on and switch itself back on.
    _allowSwitchOff = true;
    for (CustomToggle* toggle : std::vector<CustomToggle*>(_toggles)) {
        if (sendCallback) toggle->SetIsOn(false);
        else toggle->SetIsOnWithoutNotify(false);
    }
    _allowSwitchOff = previous;
}

} // namespace CustomSelectables

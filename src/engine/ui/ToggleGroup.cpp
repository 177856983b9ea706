/*
 * Keeps the registered toggles exclusive by switching them through their own setters. A toggle
 * going on calls NotifyToggleOn, which switches the others off; each of those passes through
 * Toggle::Set, which may ask AnyTogglesOn whether it can stay off. The toggle to keep must
 * therefore be on before the rest are switched.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end())
        throw std::invalid_argument("Toggle " + toggle.GetGameObject().Name() + " is not part of ToggleGroup " + GetGameObject().Name());
    // Listeners run by SetIsOn may register or unregister toggles, which would invalidate
    // iterators into _toggles, so the loop walks a copy.
    const auto toggles = _toggles;
    for (Toggle* other : toggles) {
        if (other == &toggle) continue;
        if (sendCallback) other->SetIsOn(false);
        else other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(_toggles, &toggle); }

void ToggleGroup::EnsureValidState() {
    if (!AllowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
        Toggle* first = _toggles.front();
        first->SetIsOn(true);
        NotifyToggleOn(*first);
    }
    const auto active = ActiveToggles();
    // Registration order decides who stays: with A off and B and C on, B is kept and C goes off.
    if (active.size() > 1) {
        Toggle* first = active.front();
        for (Toggle* toggle : active)
            if (toggle != first) toggle->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : _toggles)
        if (t->IsOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : _toggles)
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allow = AllowSwitchOff;
    // While this is false, Toggle::Set puts the last enabled toggle back on, so it is lifted for
    // the loop and restored afterwards.
    AllowSwitchOff = true;
    const auto toggles = _toggles;
    for (Toggle* t : toggles) {
        if (sendCallback) t->SetIsOn(false);
        else t->SetIsOnWithoutNotify(false);
    }
    AllowSwitchOff = allow;
}

} // namespace engine::ui

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"

namespace CustomSelectables {

class CustomToggle;

// Keeps at most one of its toggles on; unless AllowSwitchOff, one stays on. Toggles register
// while they are active and enabled (borrowed; they unregister themselves).
class CustomToggleGroup : public engine::Behaviour {
public:
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }

    // Switches every other registered toggle off. Throws std::invalid_argument
    // ("Toggle {0} is not part of ToggleGroup {1}") for a toggle that is null or not registered.
    void NotifyToggleOn(CustomToggle* toggle, bool sendCallback = true);
    void RegisterToggle(CustomToggle* toggle);
    void UnregisterToggle(CustomToggle* toggle);
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<CustomToggle*> ActiveToggles() const;
    CustomToggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<CustomToggle*>& Toggles() const { return _toggles; }

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool _allowSwitchOff = false;
    std::vector<CustomToggle*> _toggles;
};

} // namespace CustomSelectables

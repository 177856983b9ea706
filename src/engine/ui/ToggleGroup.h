#pragma once
#include <vector>

#include "engine/ui/UiRegistry.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless AllowSwitchOff). Toggles register
// while they are active and enabled, in that order.
class ToggleGroup : public UiBehaviour {
public:
    bool AllowSwitchOff = false;

    // Switches every other toggle off. Throws std::invalid_argument when `toggle` is not
    // registered here (nothing changes).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Without AllowSwitchOff and with nothing on, switches the first toggle on; then leaves only
    // the first toggle that is on on.
    void EnsureValidState();
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

protected:
    void Bind(UiNode&, bool) override {}

private:
    std::vector<Toggle*> _toggles;
};

} // namespace engine::ui

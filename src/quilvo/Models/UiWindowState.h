#pragma once

namespace Quilvo::Models {

// The visible state a window is given. Exactly three instances exist, made once and shared;
// compare them by address or by their flags.
class UiWindowState {
public:
    static const UiWindowState& IsActiveAndFocus();
    static const UiWindowState& IsActiveNotFocus();
    static const UiWindowState& NotActiveNotFocus();

    UiWindowState(const UiWindowState&) = delete;
    UiWindowState& operator=(const UiWindowState&) = delete;

    bool IsActive() const { return _isActive; }
    bool InFocus() const { return _inFocus; }

private:
    constexpr UiWindowState(bool isActive, bool inFocus) : _isActive(isActive), _inFocus(inFocus) {}
    bool _isActive;
    bool _inFocus;
};

} // namespace Quilvo::Models

/*
 * Turns polled gamepad state into press events: Press compares each button with its state in _down
 * from the previous call and reports those that have just gone down.
 */
#include "engine/platform/html5/GamepadButtons.h"

#include <optional>

namespace engine {
namespace {

std::optional<EGamepadButton> ButtonAt(int index) {
    switch (index) {
    case 0: return EGamepadButton::A;
    case 1: return EGamepadButton::B;
    case 8: return EGamepadButton::Back;
    case 9: return EGamepadButton::Start;
    case 12: return EGamepadButton::DpadUp;
    case 13: return EGamepadButton::DpadDown;
    case 14: return EGamepadButton::DpadLeft;
    case 15: return EGamepadButton::DpadRight;
    default: return std::nullopt;
    }
}

} // namespace

std::vector<EGamepadButton> GamepadButtons::Press(const std::vector<bool>& pressed) {
    std::vector<EGamepadButton> went;
    for (int i = 0; i < Standard; ++i) {
        // Buttons beyond the end of the vector count as released, so an empty one releases them
        // all.
        const bool now = i < static_cast<int>(pressed.size()) && pressed[static_cast<size_t>(i)];
        if (now && !_down[static_cast<size_t>(i)])
            if (const auto button = ButtonAt(i)) went.push_back(*button);
        // Stored for unmapped buttons and releases too; a held button is reported once, and again
        // only after a call that saw it up.
        _down[static_cast<size_t>(i)] = now;
    }
    return went;
}

} // namespace engine

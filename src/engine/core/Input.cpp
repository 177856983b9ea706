/*
 * Keeps one frame's input as plain flags and a touch list, which the platform fills and later code
 * reads. BeginFrame has to run before the frame's events, since it wipes the one-frame flags while
 * held buttons and unfinished touches carry over. Keys and gamepad buttons both end in
 * PressNavigation, so readers see one set of navigation flags whatever the device.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

namespace {

// The two insets of one axis as fractions of its length; none when they leave nothing of it.
glm::vec2 AxisFractions(float low, float high, int length) {
    // A length of zero or less counts as one pixel, so the divisions below never divide by zero.
    const float size = static_cast<float>(std::max(length, 1));
    low = std::max(low, 0.0f);
    high = std::max(high, 0.0f);
    if (!(low + high < size)) return {0.0f, 1.0f}; // also NaN
    // Insets of 60 and 40 on a length of 1000 give 0.06 and 0.96.
    return {low / size, 1.0f - high / size};
}

} // namespace

glm::vec2 SafeAreaInsets::MinFraction(glm::ivec2 size) const {
    return {AxisFractions(Left, Right, size.x).x, AxisFractions(Bottom, Top, size.y).x};
}

glm::vec2 SafeAreaInsets::MaxFraction(glm::ivec2 size) const {
    return {AxisFractions(Left, Right, size.x).y, AxisFractions(Bottom, Top, size.y).y};
}

void Input::BeginFrame() {
    // Only the edges are cleared; _held stays, because a button kept down sends no new event.
    std::fill(std::begin(_pressed), std::end(_pressed), false);
    std::fill(std::begin(_released), std::end(_released), false);
    std::fill(std::begin(_navigation), std::end(_navigation), false);
    _digit = 0;
    _focusLost = false;
    // Touches that ended last frame are gone; the rest carry over as stationary until moved.
    std::erase_if(_touches, [](const Touch& t) {
        return t.Phase == Touch::EPhase::Ended || t.Phase == Touch::EPhase::Canceled;
    });
    for (auto& touch : _touches) {
        touch.Phase = Touch::EPhase::Stationary;
        touch.DeltaPosition = glm::vec2(0.0f);
    }
}

void Input::SetMouseButton(int button, bool down) {
    // A repeated report of the same state raises no second edge. A press and release within one
    // frame set both flags, so a quick click is still seen.
    if (!Valid(button) || _held[button] == down) return;
    _held[button] = down;
    (down ? _pressed : _released)[button] = true;
}

void Input::SetTouch(const Touch& touch) {
    for (auto& existing : _touches)
        if (existing.Id == touch.Id) {
            existing = touch;
            return;
        }
    _touches.push_back(touch);
}

void Input::PressNavigation(ENavigation key) { _navigation[static_cast<int>(key)] = true; }

void Input::PressKey(EKey key) {
    switch (key) {
    case EKey::Up: PressNavigation(ENavigation::Up); break;
    case EKey::Down: PressNavigation(ENavigation::Down); break;
    case EKey::Left: PressNavigation(ENavigation::Left); break;
    case EKey::Right: PressNavigation(ENavigation::Right); break;
    case EKey::Enter:
    case EKey::Space: PressNavigation(ENavigation::Submit); break;
    case EKey::Escape:
    case EKey::Back: PressNavigation(ENavigation::Cancel); break;
    case EKey::P:
    case EKey::Pause: PressNavigation(ENavigation::Pause); break;
    default:
        // Relies on Digit1 to Digit9 being consecutive in EKey: Digit3 lies two after Digit1 and
        // gives 3.
        if (key >= EKey::Digit1 && key <= EKey::Digit9) _digit = 1 + static_cast<int>(key) - static_cast<int>(EKey::Digit1);
        break;
    }
}

void Input::PressGamepadButton(EGamepadButton button) {
    switch (button) {
    case EGamepadButton::A: PressNavigation(ENavigation::Submit); break;
    case EGamepadButton::B:
    case EGamepadButton::Back: PressNavigation(ENavigation::Cancel); break;
    case EGamepadButton::Start: PressNavigation(ENavigation::Pause); break;
    case EGamepadButton::DpadUp: PressNavigation(ENavigation::Up); break;
    case EGamepadButton::DpadDown: PressNavigation(ENavigation::Down); break;
    case EGamepadButton::DpadLeft: PressNavigation(ENavigation::Left); break;
    case EGamepadButton::DpadRight: PressNavigation(ENavigation::Right); break;
    }
}

} // namespace engine

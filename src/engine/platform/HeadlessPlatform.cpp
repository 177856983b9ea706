/*
 * Simulates a platform from stored settings and a queue of input changes. The Queue methods wrap
 * their action in a function and pass it to QueueInput; PollEvents later runs the batch against
 * the frame's Input.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Input.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(HeadlessPlatformDesc desc) : _desc(desc) { SetFrameSeconds(desc.FrameSeconds); }

void HeadlessPlatform::SetFrameSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0)
        throw std::invalid_argument("HeadlessPlatform: frame time must be finite and not negative");
    _desc.FrameSeconds = seconds;
}

void HeadlessPlatform::QueueInput(std::function<void(Input&)> change) {
    // An empty function is dropped here, because calling it in PollEvents would throw.
    if (change) _queued.push_back(std::move(change));
}

void HeadlessPlatform::QueueTap(glm::vec2 position) {
    QueueInput([this, position](Input& input) {
        input.SetMousePosition(position);
        input.SetMouseButton(0, true);
        // Queued only when the press is applied, so it lands in the batch after it and the button
        // stays down for one whole frame.
        QueueInput([](Input& next) { next.SetMouseButton(0, false); });
    });
}

void HeadlessPlatform::QueueKey(EKey key) {
    QueueInput([key](Input& input) { input.PressKey(key); });
}

void HeadlessPlatform::QueueGamepadButton(EGamepadButton button) {
    QueueInput([button](Input& input) { input.PressGamepadButton(button); });
}

void HeadlessPlatform::QueueFocusLoss() {
    QueueInput([](Input& input) { input.LoseFocus(); });
}

bool HeadlessPlatform::PollEvents(Input& input) {
    input.SetViewportSize(_desc.DrawableSize);
    if (!_queued.empty()) {
        // Changes may queue more changes: those wait for the next frame.
        _applying.swap(_queued);
        for (auto& change : _applying) change(input);
        // Emptied so that the next swap hands _queued an empty vector.
        _applying.clear();
    }
    return !_quit;
}

} // namespace engine

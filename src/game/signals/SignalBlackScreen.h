#pragma once
#include <functional>

#include <glm/vec4.hpp>

namespace Signals {

// Value signal: fade the black screen in (IsShow) or out. Complete runs when the fade ends (may
// be empty); Duration 0 means the receiver's default; ChangeColor all zero keeps the screen's
// own colour.
struct SignalBlackScreen {
    explicit SignalBlackScreen(bool isShow, std::function<void()> complete = {}, float duration = 0.0f,
                               glm::vec4 color = glm::vec4(0.0f))
        : IsShow(isShow), Complete(std::move(complete)), Duration(duration), ChangeColor(color) {}

    bool IsShow;
    std::function<void()> Complete;
    float Duration;
    glm::vec4 ChangeColor;
};

} // namespace Signals

#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "engine/core/Input.h"

namespace engine {

// What the application loop needs of the machine it runs on: a window or none, events, a clock.
// Two implementations: the SDL desktop platform and the headless platform (fixed frame time,
// input injected by tests). The loop never asks which one it has.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    // Applies the window, keyboard, mouse, touch and gamepad events of this frame to `input`
    // (after input.BeginFrame()). Answers false once the user or the program asked to quit.
    virtual bool PollEvents(Input& input) = 0;
    // Seconds since the previous frame, as the game should see them.
    virtual double FrameDeltaSeconds() = 0;
    // Drawable size in pixels (the viewport), also when minimised.
    virtual glm::ivec2 DrawableSize() const = 0;
    // The edges of the drawable a notch, status bar or home indicator covers, in drawable pixels
    // (the application hands it to the frame's Input). None on a desktop window.
    virtual SafeAreaInsets SafeArea() const { return {}; }
    // True while the window is minimised or hidden: the loop renders nothing and sleeps.
    virtual bool IsSuspended() const { return false; }
    // Called after rendering: swap buffers, pace the frame. Headless: nothing.
    virtual void Present() = 0;
    // Blocks briefly while suspended, so a minimised game does not spin.
    virtual void WaitWhileSuspended() {}
    virtual void RequestQuit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual bool IsHeadless() const = 0;
};

} // namespace engine

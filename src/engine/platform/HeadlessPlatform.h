#pragma once
#include <functional>
#include <vector>

#include "engine/core/Input.h"
#include "engine/platform/IPlatform.h"

namespace engine {

struct HeadlessPlatformDesc {
    // Seconds every frame lasts, whatever the wall clock says.
    double FrameSeconds = 1.0 / 60.0;
    glm::ivec2 DrawableSize{1080, 1920};
    // As a phone with a notch would report it.
    SafeAreaInsets SafeArea{};
};

// The platform without a window: a fixed frame time, no sleeping, no events of its own. Tests
// inject input by queuing changes to the Input object; they are applied at the start of the
// next frame, after Input::BeginFrame, so "pressed this frame" reads true in that frame.
class HeadlessPlatform final : public IPlatform {
public:
    explicit HeadlessPlatform(HeadlessPlatformDesc desc = {});

    // Applied, in order, at the start of the next frame.
    void QueueInput(std::function<void(Input&)> change);
    // A tap of the primary pointer: pressed (and moved there) next frame, released the frame after.
    void QueueTap(glm::vec2 position);
    // A key press (or a gamepad button) next frame, as a desktop or browser key would arrive.
    void QueueKey(EKey key);
    void QueueGamepadButton(EGamepadButton button);
    // The window loses the focus next frame.
    void QueueFocusLoss();
    void SetFrameSeconds(double seconds);
    void SetDrawableSize(glm::ivec2 size) { _desc.DrawableSize = size; }
    void SetSafeArea(const SafeAreaInsets& insets) { _desc.SafeArea = insets; }
    void SetSuspended(bool suspended) { _suspended = suspended; }
    int PresentCount() const { return _presentCount; }

    bool PollEvents(Input& input) override;
    double FrameDeltaSeconds() override { return _desc.FrameSeconds; }
    glm::ivec2 DrawableSize() const override { return _desc.DrawableSize; }
    SafeAreaInsets SafeArea() const override { return _desc.SafeArea; }
    bool IsSuspended() const override { return _suspended; }
    void Present() override { ++_presentCount; }
    void RequestQuit() override { _quit = true; }
    bool QuitRequested() const override { return _quit; }
    bool IsHeadless() const override { return true; }

private:
    HeadlessPlatformDesc _desc;
    std::vector<std::function<void(Input&)>> _queued;
    std::vector<std::function<void(Input&)>> _applying;
    bool _suspended = false;
    bool _quit = false;
    int _presentCount = 0;
};

} // namespace engine

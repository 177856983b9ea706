#pragma once
#include "engine/platform/IPlatform.h"
#include "engine/platform/html5/BrowserEventQueue.h"
#include "engine/platform/html5/GamepadButtons.h"
#include "engine/render/GlShaders.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct WebPlatformDesc {
    // CSS selector of the page's canvas.
    std::string Canvas = "#canvas";
    // Multisampled drawing buffer (the browser resolves it).
    bool Antialias = true;
    // When positive, every frame lasts this long for the game whatever the clock says.
    double FixedFrameSeconds = 0.0;
    // The most drawing-buffer pixels per CSS pixel: phones report 3 and more, which costs more
    // than twice the pixels of 2 for little to see. Zero or less: the device's full ratio.
    double MaxPixelRatio = 2.0;
};

// The browser platform: a WebGL2 context on the page's canvas, its drawing buffer kept at the
// canvas's CSS size times the device pixel ratio (at most MaxPixelRatio; checked every frame, so
// resizes and rotation follow), the safe area from the page's env(safe-area-inset-*) (the
// page's #safe-area probe, see web/index.html) over the canvas, touch, mouse, the keyboard's
// game keys and gamepads (standard mapping, read each frame). Touches are handled (the browser
// neither scrolls, zooms nor emulates a mouse for them). A hidden page or a window that loses the
// focus is reported to the game as a focus loss (Input::FocusLost). While the page is hidden the platform
// is suspended and its listeners are told; the web main loop pauses with it. Never blocks.
// One per page.
class WebPlatform final : public IPlatform {
public:
    // Throws std::runtime_error when the canvas has no WebGL2.
    explicit WebPlatform(WebPlatformDesc desc = {});
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    bool PollEvents(Input& input) override;
    double FrameDeltaSeconds() override;
    glm::ivec2 DrawableSize() const override { return _drawable; }
    SafeAreaInsets SafeArea() const override { return _safeArea; }
    bool IsSuspended() const override { return _suspended; }
    // The browser shows the frame when the animation-frame callback returns: nothing to swap.
    // The first call tells the page (Module.onFirstFrame) that the game is on screen.
    void Present() override;
    void RequestQuit() override { _quit = true; }
    bool QuitRequested() const override { return _quit; }
    bool IsHeadless() const override { return false; }

    EGlDialect Dialect() const { return EGlDialect::Es30; }
    // Called with true when the page becomes hidden, false when it is shown again, in the order
    // added.
    void AddSuspendListener(std::function<void(bool)> listener);
    long long PresentCount() const { return _presentCount; }
    // Milliseconds the last frame took on the main thread, from its events to its end (the
    // browser's compositing and the GPU come after).
    double LastFrameWorkMs() const { return _lastWorkMs; }

    // Event entry points for the page's callbacks (times in ms on the page's clock).
    BrowserEventQueue& Events() { return _events; }
    void SetSuspended(bool suspended);
    // A page point (CSS pixels from the viewport's top-left) in drawable pixels.
    glm::vec2 PagePointToDrawable(double clientX, double clientY) const;

private:
    void UpdateCanvasSize();
    void PollGamepads(Input& input);
    void SetCallbacks(bool installed);

    WebPlatformDesc _desc;
    int _context = 0;
    glm::ivec2 _drawable{1, 1};
    glm::vec2 _cssOrigin{0.0f};
    glm::vec2 _cssSize{1.0f};
    SafeAreaInsets _safeArea{};
    BrowserEventQueue _events;
    std::vector<GamepadButtons> _pads;
    std::vector<std::function<void(bool)>> _suspendListeners;
    double _lastFrameMs = 0.0;
    double _frameStartMs = 0.0;
    double _lastWorkMs = 0.0;
    long long _presentCount = 0;
    bool _suspended = false;
    bool _quit = false;
};

} // namespace engine

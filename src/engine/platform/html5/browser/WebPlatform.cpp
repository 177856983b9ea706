/*
 * Connects the game to a canvas on the page: WebGL2 context, canvas size, input, frame timing and
 * visibility. Browser handlers get the platform as their user pointer and queue events as they
 * arrive; PollEvents, called once a frame, measures the canvas again and hands the queue and the
 * gamepads to Input. Present closes the frame's work measurement that PollEvents opened. Hiding or
 * showing the page goes through SetSuspended, which tells the registered listeners.
 */
#include "engine/platform/html5/browser/WebPlatform.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/html5_webgl.h>
#include <fmt/format.h>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

// The canvas's box on the page: left, top, width, height in CSS pixels; then how far the
// viewport's safe-area insets (the padding env(safe-area-inset-*) gives the page's #safe-area
// probe) reach into the canvas from its left, top, right and bottom edge.
EM_JS(void, pippath_canvas_box, (const char* selector, double* out), {
    const canvas = document.querySelector(UTF8ToString(selector));
    const r = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0, width: 1, height: 1, right: 1, bottom: 1 };
    const at = out >> 3;
    HEAPF64[at] = r.left;
    HEAPF64[at + 1] = r.top;
    HEAPF64[at + 2] = r.width;
    HEAPF64[at + 3] = r.height;
    const probe = document.getElementById("safe-area");
    const style = probe ? getComputedStyle(probe) : null;
    const inset = (name) => (style ? parseFloat(style[name]) || 0 : 0);
    const root = document.documentElement;
    const width = root.clientWidth || window.innerWidth, height = root.clientHeight || window.innerHeight;
    HEAPF64[at + 4] = Math.max(0, inset("paddingLeft") - r.left);
    HEAPF64[at + 5] = Math.max(0, inset("paddingTop") - r.top);
    HEAPF64[at + 6] = Math.max(0, inset("paddingRight") - (width - r.right));
    HEAPF64[at + 7] = Math.max(0, inset("paddingBottom") - (height - r.bottom));
});

EM_JS(void, pippath_first_frame, (), {
    if (typeof Module.onFirstFrame === "function") Module.onFirstFrame();
});

WebPlatform* Self(void* user) { return static_cast<WebPlatform*>(user); }

// Queues the touches that changed, with their positions already mapped to drawable pixels. A type
// that is none of start, move or end counts as canceled.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* user) {
    const Touch::EPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART ? Touch::EPhase::Began
                              : type == EMSCRIPTEN_EVENT_TOUCHMOVE  ? Touch::EPhase::Moved
                              : type == EMSCRIPTEN_EVENT_TOUCHEND   ? Touch::EPhase::Ended
                                                                    : Touch::EPhase::Canceled;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The list also holds fingers that did not change; queuing them would repeat their phase,
        // for example a second Began for a finger already down.
        if (!t.isChanged) continue;
        const glm::vec2 at = Self(user)->PagePointToDrawable(static_cast<double>(t.clientX), static_cast<double>(t.clientY));
        Self(user)->Events().PushTouch(t.identifier, phase, at, emscripten_get_now());
    }
    return EM_TRUE; // handled: no scrolling, zooming or emulated mouse events
}

// The DOM numbers the middle button 1 and the right one 2; here right becomes 1 and middle 2.
// Other buttons give -1, which OnMouse drops.
int ButtonIndex(unsigned short domButton) { return domButton == 0 ? 0 : domButton == 2 ? 1 : domButton == 1 ? 2 : -1; }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* user) {
    const glm::vec2 at = Self(user)->PagePointToDrawable(static_cast<double>(e->clientX), static_cast<double>(e->clientY));
    const double now = emscripten_get_now();
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        Self(user)->Events().PushMouseMove(at, now);
        return EM_FALSE;
    }
    const int button = ButtonIndex(e->button);
    if (button >= 0) Self(user)->Events().PushMouseButton(button, type == EMSCRIPTEN_EVENT_MOUSEDOWN, at, now);
    // A press on the canvas is ours (no text selection); releases anywhere are only watched.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

// Returning true stops the browser's own action for the key, so keys the game does not know are
// left to the page.
EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* user) {
    if (e->ctrlKey || e->altKey || e->metaKey) return EM_FALSE; // the browser's shortcuts
    const auto key = KeyForDomKey(e->key);
    if (!key) return EM_FALSE;
    const bool arrow = *key == EKey::Up || *key == EKey::Down || *key == EKey::Left || *key == EKey::Right;
    // Held arrows repeat; the other keys act once per press.
    if (arrow || !e->repeat) Self(user)->Events().PushKey(*key);
    return EM_TRUE; // arrows and space would scroll the page
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
    // Queued before the suspension is announced; it waits in the queue until the next PollEvents.
    if (e->hidden != 0) Self(user)->Events().PushFocusLoss();
    Self(user)->SetSuspended(e->hidden != 0);
    return EM_FALSE;
}

// Another window or tab took the keyboard: the game is told as it is for a hidden page.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* user) {
    Self(user)->Events().PushFocusLoss();
    return EM_FALSE;
}

} // namespace

// Order matters: the context comes first because nothing else is of use without it, and a failure
// throws before any handler holds this object. The canvas is measured before the handlers go in,
// since they map points with that box.
WebPlatform::WebPlatform(WebPlatformDesc desc) : _desc(std::move(desc)) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // Without an alpha channel the page behind the canvas cannot show through, whatever alpha the
    // game writes.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = _desc.Antialias ? EM_TRUE : EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_DEFAULT;
    _context = emscripten_webgl_create_context(_desc.Canvas.c_str(), &attributes);
    // Context handles are positive; zero or a negative error code means failure.
    if (_context <= 0)
        throw std::runtime_error(fmt::format("This browser cannot show the game: no WebGL2 on {} (error {})", _desc.Canvas, _context));
    emscripten_webgl_make_context_current(_context);
    UpdateCanvasSize();
    SetCallbacks(true);
    EmscriptenVisibilityChangeEvent visibility;
    // A page opened in a background tab starts suspended. This sets the flag directly, as no
    // listener can be registered yet.
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS) _suspended = visibility.hidden != 0;
    _lastFrameMs = emscripten_get_now();
}

WebPlatform::~WebPlatform() {
    // The handlers hold a raw pointer to this object, so they go before anything is torn down.
    SetCallbacks(false);
    emscripten_webgl_destroy_context(_context);
}

// Installs this platform's handlers, or removes them (null handlers) before it goes away.
void WebPlatform::SetCallbacks(bool installed) {
    const char* canvas = _desc.Canvas.c_str();
    void* self = installed ? this : nullptr;
    const auto touch = installed ? OnTouch : nullptr;
    const auto mouse = installed ? OnMouse : nullptr;
    emscripten_set_touchstart_callback(canvas, self, EM_TRUE, touch);
    emscripten_set_touchmove_callback(canvas, self, EM_TRUE, touch);
    emscripten_set_touchend_callback(canvas, self, EM_TRUE, touch);
    emscripten_set_touchcancel_callback(canvas, self, EM_TRUE, touch);
    emscripten_set_mousedown_callback(canvas, self, EM_TRUE, mouse);
    // Release and move are watched on the window, so a drag that leaves the canvas still moves and
    // ends.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, installed ? OnKey : nullptr);
    emscripten_set_visibilitychange_callback(self, EM_TRUE, installed ? OnVisibility : nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, installed ? OnBlur : nullptr);
}

// Measures the canvas and derives the backing size, the drawable size and the safe area from it.
// With 400 CSS pixels shown on 800 drawable ones, toX is 2 and an inset of 20 becomes 40.
void WebPlatform::UpdateCanvasSize() {
    double box[8] = {0.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0};
    pippath_canvas_box(_desc.Canvas.c_str(), box);
    _cssOrigin = {static_cast<float>(box[0]), static_cast<float>(box[1])};
    // At least 1, because the sizes are divisors below and a hidden canvas measures 0.
    _cssSize = {static_cast<float>(std::max(box[2], 1.0)), static_cast<float>(std::max(box[3], 1.0))};
    const double ratio = emscripten_get_device_pixel_ratio();
    // A MaxPixelRatio of 2 turns a ratio of 3 into 2; zero or less means no cap.
    const glm::ivec2 wanted = BackingSize(_cssSize, _desc.MaxPixelRatio > 0.0 ? std::min(ratio, _desc.MaxPixelRatio) : ratio);
    // Setting a canvas's size clears it even when the size stays the same, so this happens only on
    // a change.
    if (wanted != _drawable) {
        emscripten_set_canvas_element_size(_desc.Canvas.c_str(), wanted.x, wanted.y);
        _drawable = wanted;
    }
    const float toX = static_cast<float>(_drawable.x) / _cssSize.x, toY = static_cast<float>(_drawable.y) / _cssSize.y;
    _safeArea = {.Left = static_cast<float>(box[4]) * toX,
                 .Top = static_cast<float>(box[5]) * toY,
                 .Right = static_cast<float>(box[6]) * toX,
                 .Bottom = static_cast<float>(box[7]) * toY};
}

// Client coordinates and the canvas box are both relative to the viewport, so a subtraction gives
// the point on the canvas. The box is the one from the last UpdateCanvasSize.
glm::vec2 WebPlatform::PagePointToDrawable(double clientX, double clientY) const {
    const glm::vec2 onCanvas(static_cast<float>(clientX) - _cssOrigin.x, static_cast<float>(clientY) - _cssOrigin.y);
    return CanvasToDrawable(onCanvas, _cssSize, _drawable);
}

bool WebPlatform::PollEvents(Input& input) {
    _frameStartMs = emscripten_get_now();
    // Rotation, a resized window and a zoomed page all change the canvas's CSS box or the
    // pixel ratio; looking once a frame catches every one of them.
    UpdateCanvasSize();
    // Positions in the queue were mapped when the events arrived, not with the size just measured.
    _events.Apply(input);
    PollGamepads(input);
    input.SetViewportSize(_drawable);
    return !_quit;
}

void WebPlatform::PollGamepads(Input& input) {
    // The status calls below read the snapshot taken here, so it has to be renewed each frame.
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
    const int count = emscripten_get_num_gamepads();
    if (count < 0) return;
    // The list only grows, so a pad that vanishes keeps its entry and can be read as released.
    if (static_cast<int>(_pads.size()) < count) _pads.resize(static_cast<size_t>(count));
    for (int i = 0; i < static_cast<int>(_pads.size()); ++i) {
        // Stays empty for a pad that is gone, disconnected or not in the standard mapping. Press
        // then sees all buttons up, and a button held when the pad returns counts as a new press.
        std::vector<bool> pressed;
        EmscriptenGamepadEvent state;
        if (i < count && emscripten_get_gamepad_status(i, &state) == EMSCRIPTEN_RESULT_SUCCESS && state.connected &&
            std::string_view(state.mapping) == "standard")
            for (int b = 0; b < state.numButtons; ++b) pressed.push_back(state.digitalButton[b] != 0);
        for (EGamepadButton button : _pads[static_cast<size_t>(i)].Press(pressed)) input.PressGamepadButton(button);
    }
}

// Time since the previous call, capped so that a long stall does not become one huge step: 2 s
// count as 0.25 s. A fixed frame time replaces the measured one, but the clock is still moved on.
double WebPlatform::FrameDeltaSeconds() {
    const double now = emscripten_get_now();
    const double delta = (now - _lastFrameMs) / 1000.0;
    _lastFrameMs = now;
    if (_desc.FixedFrameSeconds > 0.0) return _desc.FixedFrameSeconds;
    return std::clamp(delta, 0.0, 0.25);
}

void WebPlatform::Present() {
    // Covers the time since PollEvents began this frame. There is no buffer swap: the browser
    // shows the canvas once the frame callback returns.
    _lastWorkMs = emscripten_get_now() - _frameStartMs;
    if (++_presentCount == 1) pippath_first_frame();
}

// Listeners hear changes only, not the current state, so a caller that may register while
// suspended has to ask for it, as RunOnAnimationFrames does. Empty functions are dropped, since
// calling one would throw.
void WebPlatform::AddSuspendListener(std::function<void(bool)> listener) {
    if (listener) _suspendListeners.push_back(std::move(listener));
}

void WebPlatform::SetSuspended(bool suspended) {
    // Repeated reports of the same state must not pause or resume the listeners twice.
    if (_suspended == suspended) return;
    _suspended = suspended;
    // Time spent away is not game time.
    if (!suspended) _lastFrameMs = emscripten_get_now();
    // The flag and the frame clock are already updated when the listeners run.
    for (const auto& listener : _suspendListeners) listener(suspended);
}

} // namespace engine

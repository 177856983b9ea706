/*
 * Runs the desktop window through SDL: the constructor brings up video, window and GL context in
 * that order, and the destructor takes them down in reverse. Each frame, PollEvents turns SDL
 * events into Input calls, with positions converted to drawable pixels whose origin is at the
 * bottom left. Present swaps buffers, starts gamepad support once and sleeps to hold the frame
 * cap. Two performance counters are kept apart, one for the game's frame time and one for the
 * pacing. Starting and stopping SDL subsystems happens under a lock shared with the audio code.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include "engine/audio/SdlSubsystemLock.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/system/ProcessMemory.h"

#include <SDL.h>
#include <algorithm>
#include <mutex>
#include <fmt/format.h>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

constexpr const char* HeadlessHint = "Run with --headless to play without a window.";

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("Cannot open the game window: {} ({}). {}", what, SDL_GetError(), HeadlessHint));
}

// Used when the constructor fails after video has started; the flags must match those given to
// SDL_InitSubSystem, because SDL counts each subsystem's users.
void QuitVideo() {
    std::lock_guard lock(SdlSubsystemLock());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

// Converts a difference of performance counter values; at 1,000,000,000 ticks per second,
// 16,000,000 ticks give 0.016 s.
double Seconds(uint64_t ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

} // namespace

SdlPlatform::SdlPlatform(const WindowDesc& desc) : _desc(desc) {
    KeepFreedHeapForReuse();
    // A touch is reported as a touch only: no synthetic mouse presses, and no touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!desc.AppId.empty()) {
        // Read by SDL's X11 and Wayland drivers from the environment; a value the user set stays.
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", desc.AppId.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", desc.AppId.c_str(), 0);
    }
    {
        // Held for this block only: the later failure paths call QuitVideo, which takes the same
        // lock again.
        std::lock_guard lock(SdlSubsystemLock());
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
            Fail("the video system does not start");
    }

    // SDL reads these attributes while creating the window and context, so they have to be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, desc.Samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, std::max(desc.Samples, 0));

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= desc.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (desc.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Sizes below 64, including zero and negative ones, are raised to 64.
    const int width = std::max(desc.Width, 64), height = std::max(desc.Height, 64);
    _window = SDL_CreateWindow(desc.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!_window && desc.Samples > 0) {
        // Some drivers offer no multisampled visual: try again without.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        _window = SDL_CreateWindow(desc.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    }
    if (!_window) {
        // The destructor does not run when a constructor throws, so each failure path undoes the
        // steps already done.
        QuitVideo();
        Fail("the window cannot be created");
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        SDL_DestroyWindow(_window);
        QuitVideo();
        Fail("no OpenGL 3.3 core context");
    }
    if (desc.VSync && SDL_GL_SetSwapInterval(1) != 0) Log::Info("vsync is not available; the frame cap paces frames");
    if (!desc.VSync) SDL_GL_SetSwapInterval(0);
    // Starting both counters here keeps the time spent opening the window out of the first frame.
    _lastFrameCounter = _lastPresentCounter = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() {
    // Controllers are closed while their subsystem is still running, and the context goes before
    // the window it was made for.
    for (auto& [id, pad] : _gamepads) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    std::lock_guard lock(SdlSubsystemLock());
    if (_gamepadsStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool SdlPlatform::PollEvents(Input& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, input);
    // Set after the queue is drained, so a resize among these events already counts for this
    // frame.
    input.SetViewportSize(DrawableSize());
    return !_quit;
}

// Scales window coordinates to drawable pixels and flips y, since SDL counts from the top. With a
// 1280x720 window and a 2560x1440 drawable the scale is 2, so (100, 50) becomes (200, 1440 - 100)
// = (200, 1340).
glm::vec2 SdlPlatform::ToPixels(float windowX, float windowY) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    const glm::ivec2 drawable = DrawableSize();
    const glm::vec2 scale(static_cast<float>(drawable.x) / static_cast<float>(std::max(ww, 1)),
                          static_cast<float>(drawable.y) / static_cast<float>(std::max(wh, 1)));
    return {windowX * scale.x, static_cast<float>(drawable.y) - windowY * scale.y};
}

// Passes on presses only; buttons without a case here are ignored.
static void PressButton(Input& input, SDL_GameControllerButton button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: input.PressGamepadButton(EGamepadButton::DpadUp); break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: input.PressGamepadButton(EGamepadButton::DpadDown); break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: input.PressGamepadButton(EGamepadButton::DpadLeft); break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: input.PressGamepadButton(EGamepadButton::DpadRight); break;
    case SDL_CONTROLLER_BUTTON_A: input.PressGamepadButton(EGamepadButton::A); break;
    case SDL_CONTROLLER_BUTTON_B: input.PressGamepadButton(EGamepadButton::B); break;
    case SDL_CONTROLLER_BUTTON_START: input.PressGamepadButton(EGamepadButton::Start); break;
    case SDL_CONTROLLER_BUTTON_BACK: input.PressGamepadButton(EGamepadButton::Back); break;
    default: break;
    }
}

// The game's key for an SDL key code; arrows repeat while held, the other keys act once per press.
static std::optional<EKey> KeyFor(SDL_Keycode key, bool repeat) {
    switch (key) {
    case SDLK_UP: return EKey::Up;
    case SDLK_DOWN: return EKey::Down;
    case SDLK_LEFT: return EKey::Left;
    case SDLK_RIGHT: return EKey::Right;
    default: break;
    }
    // Only keys other than the arrows get this far, so this drops their auto-repeat.
    if (repeat) return std::nullopt;
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EKey::Enter;
    case SDLK_SPACE: return EKey::Space;
    case SDLK_ESCAPE: return EKey::Escape;
    case SDLK_AC_BACK: return EKey::Back;
    case SDLK_p: return EKey::P;
    case SDLK_PAUSE: return EKey::Pause;
    default: break;
    }
    // Relies on both SDL's codes and EKey's digits being consecutive: SDLK_3 is SDLK_1 + 2 and
    // gives Digit1 + 2. Zero is not mapped.
    if (key >= SDLK_1 && key <= SDLK_9) return static_cast<EKey>(static_cast<int>(EKey::Digit1) + (key - SDLK_1));
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return static_cast<EKey>(static_cast<int>(EKey::Digit1) + (key - SDLK_KP_1));
    return std::nullopt;
}

void SdlPlatform::HandleEvent(const SDL_Event& event, Input& input) {
    switch (event.type) {
    case SDL_QUIT: _quit = true; break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // Focus is dropped before the suspend listener runs, and also on a minimise that
            // brings no separate focus event.
            input.LoseFocus();
            SetSuspended(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input.LoseFocus(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // Several of these can follow one another when a window comes back; SetSuspended ignores
        // the repeats.
        case SDL_WINDOWEVENT_EXPOSED: SetSuspended(false); break;
        default: break;
        }
        break;
    case SDL_MOUSEMOTION:
        // Mouse events that SDL derives from touches are skipped, so a finger does not act twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.SetMousePosition(ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
        // The position is updated first, so the button change is applied at the point of the
        // click. Buttons other than left, right and middle are passed on as -1.
        input.SetMousePosition(ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        input.SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const glm::ivec2 size = DrawableSize();
        Touch touch;
        touch.Id = static_cast<long long>(event.tfinger.fingerId);
        // SDL gives finger positions as fractions of the window from the top left. On a drawable
        // 800 pixels high, y = 0.25 becomes 0.75 * 800 = 600 from the bottom; the movement's y
        // changes sign for the same reason.
        touch.Position = {event.tfinger.x * static_cast<float>(size.x), (1.0f - event.tfinger.y) * static_cast<float>(size.y)};
        touch.DeltaPosition = {event.tfinger.dx * static_cast<float>(size.x), -event.tfinger.dy * static_cast<float>(size.y)};
        touch.Phase = event.type == SDL_FINGERDOWN ? Touch::EPhase::Began
                    : event.type == SDL_FINGERUP   ? Touch::EPhase::Ended
                                                   : Touch::EPhase::Moved;
        input.SetTouch(touch);
        break;
    }
    case SDL_KEYDOWN: {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        // Handled before KeyFor, so Alt+Enter does not also reach the game as Enter. Repeats are
        // swallowed too, otherwise holding the keys would flip the mode back and forth.
        if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
            if (!event.key.repeat) ToggleFullscreen();
            break;
        }
        if (const auto mapped = KeyFor(key, event.key.repeat != 0)) input.PressKey(*mapped);
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // In the added event `which` is a device index, while the removed event carries an
        // instance id. Storing the pad under its instance id lets the removal find it.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
            _gamepads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        break;
    case SDL_CONTROLLERDEVICEREMOVED: {
        const auto it = _gamepads.find(event.cdevice.which);
        if (it != _gamepads.end()) {
            SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
            _gamepads.erase(it);
        }
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN: PressButton(input, static_cast<SDL_GameControllerButton>(event.cbutton.button)); break;
    default: break;
    }
}

// Calls the listener only on a real change, after the new state is stored, so IsSuspended already
// agrees with the value passed.
void SdlPlatform::SetSuspended(bool suspended) {
    if (_suspended == suspended) return;
    _suspended = suspended;
    if (_suspendListener) _suspendListener(suspended);
}

double SdlPlatform::FrameDeltaSeconds() {
    const uint64_t now = SDL_GetPerformanceCounter();
    const double delta = Seconds(now - _lastFrameCounter);
    // Updated even when a fixed frame time is returned, so the counter follows every call. The
    // fixed value is not clamped; a measured stall of 3 s comes back as 0.25.
    _lastFrameCounter = now;
    if (_desc.FixedFrameSeconds > 0.0) return _desc.FixedFrameSeconds;
    // A long stall (a dragged window, a debugger) must not throw the game a quarter-minute step.
    return std::clamp(delta, 0.0, 0.25);
}

glm::ivec2 SdlPlatform::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    // At least 1 in each direction, so code that divides by the size does not meet zero.
    return {std::max(w, 1), std::max(h, 1)};
}

void SdlPlatform::Present() {
    SDL_GL_SwapWindow(_window);
    // The epoch value stands for "nothing presented yet", so only the first call stores a time.
    if (_firstPresent == std::chrono::steady_clock::time_point{}) _firstPresent = std::chrono::steady_clock::now();
    // Gamepads are looked for once the first frame is on screen: scanning the devices would
    // otherwise hold up the window. Pads already plugged in arrive as added devices.
    // While the audio device opens or fails on its worker, this waits for a later frame.
    if (!_gamepadsStarted) {
        // Only tries the lock: waiting here would stall the frame for as long as another thread
        // holds it.
        std::unique_lock lock(SdlSubsystemLock(), std::try_to_lock);
        if (lock.owns_lock()) {
            // Set before the attempt, so a failed start is logged once and not retried every
            // frame.
            _gamepadsStarted = true;
            if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning(fmt::format("No gamepad support: {}", SDL_GetError()));
        }
    }
    if (_desc.FrameCap > 0) {
        const double target = 1.0 / _desc.FrameCap;
        // Measured after the swap, so time spent waiting for vsync counts towards the target. With
        // a cap of 60 the target is 16.67 ms; if 10 ms have passed, the remaining 6.67 is cut to a
        // 6 ms delay.
        const double elapsed = Seconds(SDL_GetPerformanceCounter() - _lastPresentCounter);
        if (elapsed < target) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
    }
    // Taken after the delay, so the next interval starts where this one ended.
    _lastPresentCounter = SDL_GetPerformanceCounter();
}

void SdlPlatform::WaitWhileSuspended() {
    // With a null event the wait leaves what arrived in the queue for PollEvents. The 100 ms limit
    // returns control to the loop even when nothing happens.
    if (_suspended) SDL_WaitEventTimeout(nullptr, 100);
    // Time spent away is not game time.
    _lastFrameCounter = SDL_GetPerformanceCounter();
}

void SdlPlatform::ToggleFullscreen() {
    // Zero flags mean windowed mode.
    SDL_SetWindowFullscreen(_window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlPlatform::IsFullscreen() const {
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::string ExecutableDirectory() {
    char* path = SDL_GetBasePath();
    if (!path) return {};
    // SDL allocates the path and the caller frees it with SDL_free, so it is copied first.
    std::string directory(path);
    SDL_free(path);
    return directory;
}

} // namespace engine

#pragma once
#include "engine/platform/IPlatform.h"
#include "engine/platform/sdl/WindowDesc.h"
#include "engine/render/GlShaders.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Window;
union SDL_Event;

namespace engine {

// The desktop platform: one resizable high-DPI SDL window with an OpenGL 3.3 core context
// (current on the calling thread), mouse, touch, keyboard and gamepads. F11 and Alt+Enter
// toggle desktop fullscreen. While minimised or hidden it reports itself suspended; the loop
// then renders nothing and waits in WaitWhileSuspended().
class SdlPlatform final : public IPlatform {
public:
    // Throws std::runtime_error when no window or context can be made; the text suggests
    // --headless.
    explicit SdlPlatform(const WindowDesc& desc = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool PollEvents(Input& input) override;
    double FrameDeltaSeconds() override;
    glm::ivec2 DrawableSize() const override;
    bool IsSuspended() const override { return _suspended; }
    void Present() override;
    void WaitWhileSuspended() override;
    void RequestQuit() override { _quit = true; }
    bool QuitRequested() const override { return _quit; }
    bool IsHeadless() const override { return false; }

    void ToggleFullscreen();
    bool IsFullscreen() const;
    EGlDialect Dialect() const { return EGlDialect::Desktop33; }
    // Called with true when the window is minimised or hidden, false when it is back (the
    // application pauses the audio device with it).
    void SetSuspendListener(std::function<void(bool)> listener) { _suspendListener = std::move(listener); }
    SDL_Window* Window() const { return _window; }
    // When the first frame was handed to the window system (the clock's epoch before that).
    std::chrono::steady_clock::time_point FirstPresentTime() const { return _firstPresent; }

    // Applies one SDL event; PollEvents calls it for each pending event.
    void HandleEvent(const SDL_Event& event, Input& input);

private:
    glm::vec2 ToPixels(float windowX, float windowY) const;
    void SetSuspended(bool suspended);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    WindowDesc _desc;
    bool _quit = false;
    bool _suspended = false;
    bool _gamepadsStarted = false;
    uint64_t _lastFrameCounter = 0;
    uint64_t _lastPresentCounter = 0;
    std::chrono::steady_clock::time_point _firstPresent{};
    std::unordered_map<int, void*> _gamepads; // instance id -> SDL_GameController*
    std::function<void(bool)> _suspendListener;
};

// The folder of the running executable, with a trailing slash (SDL_GetBasePath); empty when the
// system cannot tell. Needs no window and no SDL_Init.
std::string ExecutableDirectory();

} // namespace engine

#include "engine/platform/html5/browser/WebMainLoop.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/html5/browser/WebPlatform.h"

#include <emscripten/emscripten.h>
#include <exception>
#include <fmt/format.h>

namespace engine {
namespace {

struct LoopState {
    Application* App = nullptr;
    std::shared_ptr<void> Owned;
};

EM_JS(void, pippath_fatal_error, (const char* text), {
    if (typeof Module.onFatalError === "function") Module.onFatalError(UTF8ToString(text));
});

void Stop(LoopState* state) {
    emscripten_cancel_main_loop();
    // Destroyed outside any frame callback of its own objects.
    delete state;
}

void Frame(void* arg) {
    auto* state = static_cast<LoopState*>(arg);
    try {
        state->App->RunFrame();
    } catch (const std::exception& e) {
        const std::string text = fmt::format("The game stopped: {}", e.what());
        Log::Error(text);
        pippath_fatal_error(text.c_str());
        Stop(state);
        return;
    }
    if (state->App->QuitRequested()) Stop(state);
}

} // namespace

void RunOnAnimationFrames(Application& application, WebPlatform& platform, std::shared_ptr<void> owned) {
    auto* state = new LoopState{&application, std::move(owned)};
    platform.AddSuspendListener([](bool suspended) {
        if (suspended)
            emscripten_pause_main_loop();
        else
            emscripten_resume_main_loop();
    });
    // fps 0: the browser's animation frame paces the loop; no simulated infinite loop, so
    // main returns normally.
    emscripten_set_main_loop_arg(Frame, state, 0, 0);
    if (platform.IsSuspended()) emscripten_pause_main_loop(); // opened in a background tab
}

} // namespace engine

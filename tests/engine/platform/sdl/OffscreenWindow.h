#pragma once
#include "engine/platform/sdl/SdlPlatform.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace engine::testing {

// A hidden window on SDL's offscreen video driver (no display needed); null, with the test
// skipped, where the machine offers no GL context that way.
inline std::unique_ptr<SdlPlatform> OpenOffscreenWindow(WindowDesc desc = {.Width = 320, .Height = 200, .Hidden = true, .Samples = 0}) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    try {
        auto platform = std::make_unique<SdlPlatform>(desc);
        ::unsetenv("SDL_VIDEODRIVER");
        return platform;
    } catch (const std::runtime_error& e) {
        ::unsetenv("SDL_VIDEODRIVER");
        ADD_FAILURE() << "no offscreen GL window: " << e.what();
        return nullptr;
    }
}

} // namespace engine::testing

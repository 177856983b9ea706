#pragma once
#include <string>

namespace engine {

// How the desktop window starts.
struct WindowDesc {
    int Width = 1280;
    int Height = 720;
    std::string Title = "Pip Path";
    bool VSync = true;
    // At most this many frames per second (0: no cap). Also holds where vsync is not honoured.
    int FrameCap = 60;
    bool Fullscreen = false;
    // Not shown on screen (for measurements and screenshots).
    bool Hidden = false;
    // Multisample anti-aliasing samples (0: none).
    int Samples = 4;
    // When positive, every frame lasts this long for the game whatever the clock says (for
    // pictures that repeat exactly).
    double FixedFrameSeconds = 0.0;
    // The window's class on X11 and application id on Wayland, so the desktop pairs the window
    // with the installed desktop entry of that name (and its icon). Empty: the program's name.
    std::string AppId{};
};

} // namespace engine

#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Application;
}

namespace Runtime::Composition {

struct LaunchOptions {
    // No window: fixed 1/60 s frames, run as fast as the machine allows, nothing drawn.
    bool Headless = false;
    // The autoplay player plays through the screens.
    bool Autoplay = false;
    // With Autoplay: stop after this many completed levels (negative: play on).
    int Levels = -1;
    // With Autoplay: make one wrong move when a tile that does not fit is offered.
    bool WrongMove = false;
    // Stop after this many frames (negative: until the game quits or the levels are done).
    long long Frames = -1;
    std::string DataDirectory;
    // The game's data folder (--assets); empty: PIPPATH_ASSETS, else found from the executable's
    // folder (see engine/platform/system/DataDirectoryLocator.h).
    std::string Assets;
    // The build folder and its data, for a build run in place (empty: none).
    std::string BuildDirectory;
    std::string BuildAssets;
    // A PNG of the last frame drawn; needs a window.
    std::string Screenshot;
    std::optional<uint32_t> Seed;
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;
    // Print, on exit, when the first frame was presented, the frame-time percentiles of the run
    // and the peak resident memory (standard output, "stats: ..." lines).
    bool Stats = false;
    // Frames before this one (counted from 0) are left out of the percentiles, e.g. the start-up.
    long long StatsFrom = 0;
    // When the program started (the first present is reported from here).
    std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
};

// Runs the game with these options on the desktop platform (or headless) until it quits, the
// frames run out or the autoplay levels are done. Answers the process exit code: 0 when the run
// did what was asked, 1 when it failed (a failure is logged), 2 for options that cannot go
// together (also for data that cannot be found: the message says where it was looked for).
int RunGame(const LaunchOptions& options);

// Runs one frame. An exception that escapes it ends the program at once with its message on
// standard error and exit code 1. Nothing is torn down: after a failed allocation the teardown
// could allocate again and end in std::terminate, and every save is already on disk (writes are
// synchronous).
void RunFrameOrExit(engine::Application& app);

} // namespace Runtime::Composition

// The pippath launcher: options choose the platform (window or none), the data directory, the
// random seed and how long to run; the game itself reads none of them.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "shell/Composition/PipPathGame.h"

namespace {

// "WxH" with both sides from 64 to 16384 pixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    const std::string w = text.substr(0, x), h = text.substr(x + 1);
    if (w.find_first_not_of("0123456789") != std::string::npos || h.find_first_not_of("0123456789") != std::string::npos ||
        w.size() > 5 || h.size() > 5)
        return false;
    width = std::stoi(w);
    height = std::stoi(h);
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

const CLI::Validator WholeNumber(
    [](std::string& text) -> std::string {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18)
            return "expected a whole number, 0 or more";
        return {};
    },
    "N>=0");

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Pip Path: tap domino tiles into the gaps of the track"};
    cli.set_version_flag("--version", std::string("Pip Path ") + PIPPATH_VERSION);
    bool headless = false, autoplay = false, fullscreen = false;
    long long frames = 0, levels = 0;
    std::string dataDir, screenshot, window = "1280x720";
    std::optional<uint32_t> seed;
    cli.add_flag("--headless", headless, "Run without a window (fixed frame time, as fast as possible)");
    cli.add_flag("--autoplay", autoplay, "Let the bot play");
    cli.add_option("--levels", levels, "With --autoplay: stop after N completed levels")->check(WholeNumber);
    cli.add_option("--frames", frames, "Stop after N frames (0: until the game quits)")->check(WholeNumber);
    cli.add_option("--data-dir", dataDir, "Directory for saved progress and settings");
    cli.add_option("--screenshot", screenshot, "Write a PNG of the last frame to FILE");
    cli.add_option("--seed", seed, "Seed of the engine's random generator");
    cli.add_option("--window", window, "Window size WxH")->default_str("1280x720");
    cli.add_flag("--fullscreen", fullscreen, "Start in full screen");
    CLI11_PARSE(cli, argc, argv);

    int width = 0, height = 0;
    if (!ParseWindowSize(window, width, height)) {
        std::fprintf(stderr, "pippath: --window expects WxH, e.g. 540x960 (64 to 16384 pixels a side)\n");
        return 2;
    }
    if (autoplay || levels > 0 || !screenshot.empty()) {
        std::fprintf(stderr, "pippath: --autoplay, --levels and --screenshot are not available in this build\n");
        return 2;
    }
    try {
        std::unique_ptr<engine::IPlatform> platform;
        if (headless)
            platform = std::make_unique<engine::HeadlessPlatform>();
        else
            platform = std::make_unique<engine::SdlPlatform>(
                engine::WindowDesc{.Width = width, .Height = height, .Fullscreen = fullscreen});
        Runtime::Composition::PipPathGame game(std::move(platform), {.DataDirectory = dataDir, .Seed = seed});
        const long long ran = game.App().Run(frames == 0 ? -1 : frames);
        std::fprintf(stderr, "pippath: %lld frames\n", ran);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("pippath: ") + error.what());
        return 1;
    }
    return 0;
}

// The pippath launcher: options choose the platform (window or none), the data directory, the
// random seed, the autoplay player and how long to run; the game itself reads none of them.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "shell/Composition/GameLauncher.h"

namespace {

// "WxH" with both sides from 64 to 16384 pixels.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // The first 'x' splits the text, so in "1x2x3" the height part is "2x3" and fails the digit
    // check below.
    const auto x = text.find('x');
    // Both sides must have at least one character, since std::stoi throws on an empty string.
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    const std::string w = text.substr(0, x), h = text.substr(x + 1);
    // Digits only rules out signs and spaces, and at most five of them keeps std::stoi from
    // overflowing: the largest value it can meet is 99999.
    if (w.find_first_not_of("0123456789") != std::string::npos || h.find_first_not_of("0123456789") != std::string::npos ||
        w.size() > 5 || h.size() > 5)
        return false;
    // Both outputs are written before the range test, so they hold the rejected numbers when this
    // answers false.
    width = std::stoi(w);
    height = std::stoi(h);
    return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

// Shared by the counting options. Nine digits at most means that every accepted value fits a
// 32-bit int, so --levels can be narrowed further down without loss.
const CLI::Validator WholeNumber(
    [](std::string& text) -> std::string {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9)
            return "expected a whole number from 0 to 999999999";
        // CLI11 takes an empty string as success and other text as the error to show.
        return {};
    },
    "N>=0");

} // namespace

int main(int argc, char** argv) {
    // Read before anything else, so that time measured from options.Started includes the option
    // parsing.
    const auto started = std::chrono::steady_clock::now();
    CLI::App cli{"Pip Path: tap domino tiles into the gaps of the track"};
    cli.set_version_flag("--version", std::string("Pip Path ") + PIPPATH_VERSION);
    Runtime::Composition::LaunchOptions options;
    long long frames = 0, levels = 0;
    std::string window = "1280x720";
    cli.add_flag("--headless", options.Headless, "Run without a window (fixed frame time, as fast as possible)");
    cli.add_flag("--autoplay", options.Autoplay, "Let the autoplay player play, through the screens");
    // The option pointer is kept because its count() later tells "--levels 0" from no --levels at
    // all; the number alone is 0 in both cases.
    auto* levelsOption =
        cli.add_option("--levels", levels, "With --autoplay: stop after N completed levels and exit 0")->check(WholeNumber);
    cli.add_flag("--wrong-move", options.WrongMove, "With --autoplay: make one wrong move (a lost run, then retry)");
    cli.add_option("--frames", frames, "Stop after N frames (default: until the game quits)")->check(WholeNumber);
    cli.add_option("--data-dir", options.DataDirectory, "Directory for saved progress and settings");
    cli.add_option("--assets", options.Assets,
                   "Directory of the game's data (default: $PIPPATH_ASSETS, else ../share/pippath beside the program)");
    cli.add_option("--screenshot", options.Screenshot, "Write a PNG of the last frame to FILE (needs a window)");
    cli.add_option("--seed", options.Seed, "Seed of the engine's random generator");
    cli.add_option("--window", window, "Window size WxH (headless: the drawable size)")->default_str("1280x720");
    cli.add_flag("--fullscreen", options.Fullscreen, "Start in full screen");
    cli.add_flag("--stats", options.Stats,
                 "On exit, print the time to the first presented frame, frame-time percentiles and peak memory");
    long long statsFrom = 0;
    auto* statsFromOption =
        cli.add_option("--stats-from", statsFrom, "With --stats: leave the first N frames out of the frame-time percentiles")
            ->check(WholeNumber);
    bool verbose = false;
    std::string logLevel;
    cli.add_flag("--verbose,-v", verbose, "Trace what the game does on standard error (same as --log debug)");
    cli.add_option("--log", logLevel, "Show log lines from LEVEL up: debug, info, warning (default), error; "
                                      "the environment variable PIPPATH_LOG does the same")
        ->check([](const std::string& text) {
            // Only the spelling is checked here and the parsed level is dropped; the text is
            // parsed again once all options are read.
            engine::ELogLevel level{};
            return engine::Log::ParseLevel(text, level) ? std::string() : "expected debug, info, warning or error";
        });
    auto* framesOption = cli.get_option("--frames");
    // Order decides which setting wins: the environment first, then --log, then --verbose. With
    // "--log error -v" the threshold ends at debug.
    engine::Log::ThresholdFromEnvironment("PIPPATH_LOG");
    // The macro returns from main by itself on a parse error and for --help and --version, so
    // nothing below runs then.
    CLI11_PARSE(cli, argc, argv);
    if (engine::ELogLevel level{}; !logLevel.empty() && engine::Log::ParseLevel(logLevel, level)) engine::Log::SetThreshold(level);
    if (verbose) engine::Log::SetThreshold(engine::ELogLevel::Debug);

    // The default "1280x720" goes through the same check. A bad size ends with exit code 2 before
    // the game is started.
    if (!ParseWindowSize(window, options.Width, options.Height)) {
        std::fprintf(stderr, "pippath: --window expects WxH, e.g. 540x960 (64 to 16384 pixels a side)\n");
        return 2;
    }
    options.Started = started;
    options.BuildDirectory = PIPPATH_BUILD_DIR;
    options.BuildAssets = PIPPATH_ASSETS_DIR;
    // The limits are copied only when given on the command line; otherwise the options keep their
    // own defaults.
    if (levelsOption->count() > 0) options.Levels = static_cast<int>(levels);
    if (framesOption->count() > 0) options.Frames = frames;
    if (statsFromOption->count() > 0) options.StatsFrom = statsFrom;
    // The result of RunGame becomes the exit code of the process. A std::exception that escapes it
    // is logged and turned into exit code 1.
    try {
        return Runtime::Composition::RunGame(options);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("pippath: ") + error.what());
        return 1;
    }
}

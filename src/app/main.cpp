// The pippath launcher: options configure the platform layer only; the game reads none of them.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"

namespace {

// Without a window the launcher runs this many frames unless told otherwise.
constexpr long long DefaultHeadlessFrames = 600;

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Pip Path: tap domino tiles into the gaps of the track"};
    cli.set_version_flag("--version", std::string("Pip Path ") + PIPPATH_VERSION);
    bool headless = false;
    long long frames = -1;
    std::string dataDir;
    std::optional<uint32_t> seed;
    cli.add_flag("--headless", headless, "Run without a window");
    const CLI::Validator frameCount(
        [](std::string& text) -> std::string {
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 18)
                return "expected a whole number of frames, 0 or more";
            return {};
        },
        "N>=0");
    cli.add_option("--frames", frames, "Stop after N frames (0: until the game quits)")->check(frameCount);
    cli.add_option("--data-dir", dataDir, "Directory for saved progress and settings");
    cli.add_option("--seed", seed, "Seed of the engine's random generator");
    CLI11_PARSE(cli, argc, argv);

    if (!headless) std::fputs("pippath: no window yet; running the headless loop\n", stderr);
    // Nothing can ask the headless loop to quit yet, so an open-ended run gets a limit.
    if (frames < 0) frames = DefaultHeadlessFrames;

    engine::Application app(std::make_unique<engine::HeadlessPlatform>(),
                            engine::ApplicationDesc{.Seed = seed, .DataDirectory = dataDir, .Scenes = {}});
    const long long ran = app.Run(frames == 0 ? -1 : frames);
    std::fprintf(stderr, "pippath: %lld headless frames\n", ran);
    return 0;
}

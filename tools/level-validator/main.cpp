// level-validator [DIR]: proves that every level under DIR (default assets/) can be finished by
// some line of taps, and prints each level's track, gaps, tap windows and slack.
#include "game/rules-model/LevelValidator.h"

#include <CLI/CLI.hpp>

#include <cstdio>

int main(int argc, char** argv) {
    CLI::App app{"Proves every level finishable and prints its tap windows"};
    std::string dir = "assets/";
    float fps = 60.0f;
    bool noMargin = false;
    app.add_option("DIR", dir, "assets folder holding config/ and the level files")->capture_default_str();
    app.add_option("--fps", fps, "frame rate of the detailed report")->check(CLI::Range(10.0f, 500.0f))->capture_default_str();
    app.add_flag("--no-reaction-margin", noMargin, "skip measuring the reaction margin");
    CLI11_PARSE(app, argc, argv);

    ECS::Game::RulesModel::LevelValidatorOptions options;
    options.FrameTime = 1.0f / fps;
    options.MeasureReactionMargin = !noMargin;
    const auto result = ECS::Game::RulesModel::ValidateAssetsDir(dir, options);
    std::fputs(result.Text.c_str(), stdout);
    if (result.LoadFailed) return 2;
    if (!result.Ok) {
        for (const auto& level : result.Levels)
            if (!level.Ok) std::fprintf(stderr, "level %d: %s\n", level.LevelIndex, level.Reason.c_str());
        return 1;
    }
    return 0;
}

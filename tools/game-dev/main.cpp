// game-dev: runs the whole game (the launcher's composition: splash, loading, the game scene
// with its screens) in a window or headless, optionally played by the autoplay player, drives it
// to chosen moments and takes screenshots of them. Its data lives in a directory of its own, so
// the player's progress is never touched.
//
//   game-dev [--headless] [--autoplay] [--levels N] [--frames N] [--screenshot FILE]
//            [--scenario start|flying|tutorial|gameover|completed] [--width W] [--height H]
//            [--no-overlay]
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <system_error>

#include "DevHud.h"
#include "engine/core/Log.h"
#include "engine/ecs/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Renderer.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/systems/SystemsCommon.h"
#include "services/CommonPlayerData/CommonGameData.h"
#include "shell/Autoplay/InGameMenuControls.h"
#include "shell/Autoplay/ScreenAutoplay.h"
#include "shell/Composition/PipPathGame.h"

namespace {

using namespace ECS::Game::Systems;
using Runtime::Autoplay::ScreenAutoplay;
using Runtime::Composition::PipPathGame;
namespace Ext = ECS::Utils::Extensions::EcsExtensions;

struct Options {
    bool Headless = false;
    bool Autoplay = false;
    int Levels = -1;
    long long Frames = -1;
    std::string Screenshot;
    std::string Scenario;
    int Width = 405;
    int Height = 720;
    bool Overlay = true;
    std::string Assets = PIPPATH_ASSETS_DIR;
};

// A data directory for one run, removed at the end.
class RunDirectory {
public:
    RunDirectory() {
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() / fmt::format("pippath-game-dev-{}{}", seed(), seed());
        std::filesystem::create_directories(_path);
    }
    ~RunDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    std::string Text() const { return _path.string() + "/"; }
    // Stores progress of the current format at `level`, the tutorial done.
    void StoreLevel(int level) const {
        Runtime::Services::CommonPlayerData::Data::CommonGameData record;
        record.GameData.ValueGameData.UpdateVersionShot = 30;
        record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(level);
        std::ofstream(Text() + "commonPlayerData", std::ios::binary) << ToRecordJson(record);
    }

private:
    std::filesystem::path _path;
};

// A moment worth a picture and how the player gets there: the stored level it starts from, what
// the autoplay player does, and the test for the frame to take it.
class Scenario {
public:
    explicit Scenario(std::string name) : _name(std::move(name)) {}

    bool Known() const {
        return _name == "start" || _name == "flying" || _name == "tutorial" || _name == "gameover" || _name == "completed";
    }
    // The level stored before the start; nothing: a first start (level 0 with the tutorial).
    std::optional<int> StoredLevel() const {
        if (_name == "flying") return 3;
        if (_name == "gameover") return 1; // its pool offers a tile that does not fit at once
        return std::nullopt;
    }
    bool UsesPlayer() const { return _name != "start"; }
    Runtime::Autoplay::AutoplayDesc PlayerDesc() const {
        // The player stops after the level it is shown finishing, looks at the result for good,
        // and at the tutorial stop long enough for the picture.
        return {.Levels = _name == "completed" ? 1 : -1,
                .MenuDelaySeconds = 1000.0f,
                .OneWrongMove = _name == "gameover",
                .TutorialDelaySeconds = _name == "tutorial" ? 1000.0f : 0.8f};
    }

    // Looks at the game after a frame; true on the frame to take the picture.
    bool Step(PipPathGame& game, const ScreenAutoplay* player) {
        World* world = game.GameWorld();
        if (!world || game.BlackScreenShown() || Ext::GetEntity<GameDataComponent>(*world).IsNull()) return false;
        const EGameStage stage = Ext::GetGameStageType(*world);
        auto& pool = world->GetFilter<Inc<DominoComponent, InPoolComponent>>();
        if (_name == "start") return stage == EGameStage::GameStart && pool.Count() > 0 && Count(30);
        // The result card comes after the walk to the chest (1.5 s), then 45 frames more.
        if (_name == "completed") return stage == EGameStage::LevelCompleted && Count(135);
        if (_name == "tutorial") return stage == EGameStage::Tutorial && Count(30);
        if (_name == "gameover") return stage == EGameStage::GameOver && Count(50);
        if (_name == "flying") return player && player->Taps() >= 3 && Count(13);
        return false;
    }

private:
    bool Count(int frames) { return ++_frames >= frames; }

    std::string _name;
    int _frames = 0;
};

int Run(const Options& o) {
    Scenario scenario(o.Scenario);
    if (!o.Scenario.empty() && !scenario.Known()) {
        engine::Log::Error("Unknown scenario " + o.Scenario);
        return 2;
    }
    if (o.Headless && !o.Screenshot.empty()) {
        engine::Log::Error("game-dev: --screenshot needs a window (drop --headless)");
        return 2;
    }
    RunDirectory data;
    if (const auto level = scenario.StoredLevel(); level && !o.Scenario.empty()) data.StoreLevel(*level);

    Runtime::Composition::PipPathGameDesc desc{.DataDirectory = data.Text(), .Seed = 1u, .AssetsDirectory = o.Assets};
    std::unique_ptr<engine::IPlatform> platform;
    if (o.Headless) {
        platform = std::make_unique<engine::HeadlessPlatform>(
            engine::HeadlessPlatformDesc{.FrameSeconds = 1.0 / 60.0, .DrawableSize = {o.Width, o.Height}});
    } else {
        // Every frame lasts 1/60 s for the game, so runs and pictures repeat.
        const bool fast = !o.Screenshot.empty();
        auto sdl = std::make_unique<engine::SdlPlatform>(engine::WindowDesc{.Width = o.Width,
                                                                            .Height = o.Height,
                                                                            .Title = "Pip Path (game-dev)",
                                                                            .VSync = !fast,
                                                                            .FrameCap = fast ? 0 : 60,
                                                                            .Samples = 0,
                                                                            .FixedFrameSeconds = 1.0 / 60.0});
        desc.RenderBackend = std::make_unique<engine::GlRenderBackend>(sdl->Dialect());
        platform = std::move(sdl);
    }
    PipPathGame game(std::move(platform), std::move(desc));
    engine::Application& app = game.App();

    std::unique_ptr<engine::Font> font;
    std::unique_ptr<gamedev::DevHud> hud;
    if (game.GetRenderer() && o.Overlay) {
        font = engine::Font::Load(PIPPATH_FONT);
        hud = std::make_unique<gamedev::DevHud>(*font, game);
        game.GetRenderer()->AddUiSource(*hud);
    }

    std::unique_ptr<ScreenAutoplay> player;
    const bool scenarioPlayer = !o.Scenario.empty() && scenario.UsesPlayer();
    if (o.Autoplay || scenarioPlayer) {
        Runtime::Autoplay::AutoplayDesc playerDesc =
            scenarioPlayer ? scenario.PlayerDesc()
                           : Runtime::Autoplay::AutoplayDesc{.Levels = o.Levels, .MenuDelaySeconds = o.Headless ? 0.3f : 1.5f};
        player = std::make_unique<ScreenAutoplay>(
            game, [&game](Runtime::Autoplay::EMenuControl control) { return Runtime::Autoplay::FindInGameMenuControl(game, control); },
            playerDesc);
    }

    long long frame = 0;
    bool moment = false;
    const long long maxFrames = o.Frames >= 0 ? o.Frames : (o.Scenario.empty() ? -1 : 60 * 90);
    while (!app.QuitRequested() && (maxFrames < 0 || frame < maxFrames)) {
        app.RunFrame();
        ++frame;
        if (!o.Scenario.empty()) {
            if ((moment = scenario.Step(game, player.get()))) break;
        } else if (player && o.Levels >= 0 && player->Done()) {
            break;
        }
    }
    if (hud) game.GetRenderer()->RemoveUiSource(*hud);
    if (player && o.Scenario.empty())
        std::printf("levels_completed %d\nruns_lost %d\nframes %lld\n", player->CompletedLevels(), player->LostRuns(), frame);

    int code = 0;
    if (!o.Scenario.empty() && !moment) {
        engine::Log::Error("The scenario did not reach its moment");
        code = 1;
    }
    if (!o.Screenshot.empty()) {
        engine::Renderer* renderer = game.GetRenderer();
        if (!renderer || frame == 0 || !renderer->SaveScreenshot(o.Screenshot)) {
            engine::Log::Error("game-dev: cannot write the screenshot " + o.Screenshot);
            code = 1;
        }
    }
    if (player && o.Scenario.empty() && o.Levels >= 0 && !player->Done()) code = 1;
    return code;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Pip Path for developers: the whole game, driven to chosen moments"};
    cli.add_flag("--headless", o.Headless, "No window: nothing is drawn");
    cli.add_flag("--autoplay", o.Autoplay, "The autoplay player plays, through the screens");
    cli.add_option("--levels", o.Levels, "With --autoplay: stop after this many completed levels")->check(CLI::NonNegativeNumber);
    cli.add_option("--frames", o.Frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", o.Screenshot, "Write the last frame (or the scenario's moment) to this PNG file");
    cli.add_option("--scenario", o.Scenario, "Drive to a moment: start, flying, tutorial, gameover, completed");
    cli.add_option("--width", o.Width, "Window width")->check(CLI::Range(64, 4096));
    cli.add_option("--height", o.Height, "Window height")->check(CLI::Range(64, 4096));
    cli.add_flag("!--no-overlay", o.Overlay, "Leave out the developer read-out (level, stage, pool)");
    cli.add_option("--assets", o.Assets, "The assets folder");
    bool verbose = false;
    cli.add_flag("--verbose,-v", verbose, "Trace what the game does on standard error (also PIPPATH_LOG=debug)");
    engine::Log::ThresholdFromEnvironment("PIPPATH_LOG");
    CLI11_PARSE(cli, argc, argv);
    if (verbose) engine::Log::SetThreshold(engine::ELogLevel::Debug);
    try {
        return Run(o);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
}

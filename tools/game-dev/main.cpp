// game-dev: starts the game scene on its own, in a window or headless, optionally played by the
// autoplay bot, and takes screenshots of chosen moments.
//
//   game-dev [--headless] [--autoplay] [--levels N] [--frames N] [--screenshot FILE]
//            [--scenario start|flying|tutorial|gameover|completed] [--width W] [--height H]
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <memory>
#include <optional>

#include "DevHud.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Font.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Renderer.h"
#include "game/bot/AutoplayBot.h"
#include "services/CommonPlayerData/GameDataComponent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/scene/GameSession.h"
#include "game/systems/SystemsCommon.h"
#include "game/views/DominoView.h"

namespace {

using namespace ECS::Game::Systems;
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
    std::string Assets = PIPPATH_ASSETS_DIR;
};

// The desktop platform with a fixed frame time, so pictures and runs repeat exactly.
class FixedStepPlatform final : public engine::IPlatform {
public:
    explicit FixedStepPlatform(std::unique_ptr<engine::SdlPlatform> inner) : _inner(std::move(inner)) {}
    bool PollEvents(engine::Input& input) override { return _inner->PollEvents(input); }
    double FrameDeltaSeconds() override {
        _inner->FrameDeltaSeconds();
        return 1.0 / 60.0;
    }
    glm::ivec2 DrawableSize() const override { return _inner->DrawableSize(); }
    bool IsSuspended() const override { return _inner->IsSuspended(); }
    void Present() override { _inner->Present(); }
    void WaitWhileSuspended() override { _inner->WaitWhileSuspended(); }
    void RequestQuit() override { _inner->RequestQuit(); }
    bool QuitRequested() const override { return _inner->QuitRequested(); }
    bool IsHeadless() const override { return false; }
    engine::SdlPlatform& Inner() { return *_inner; }

private:
    std::unique_ptr<engine::SdlPlatform> _inner;
};

// Drives the game to a moment worth a picture; answers true on the frame to take it.
class Scenario {
public:
    Scenario(std::string name, ECS::Game::Scene::GameSession& session) : _name(std::move(name)), _session(session) {}

    bool Known() const {
        return _name == "start" || _name == "flying" || _name == "tutorial" || _name == "gameover" || _name == "completed";
    }
    // Levels the bot plays for this scenario (it starts at that level's index).
    int StartLevel() const { return _name == "flying" ? 3 : 0; }
    bool UsesBot() const { return _name == "flying" || _name == "completed"; }

    bool Step(const ECS::Game::Bot::AutoplayBot* bot) {
        World* world = _session.World();
        if (!world) return false;
        const EGameStage stage = Ext::GetGameStageType(*world);
        auto& pool = world->GetFilter<Inc<DominoComponent, InPoolComponent>>();
        ++_frames;
        if (_name == "start") return stage == EGameStage::GameStart && pool.Count() > 0 && Count(_frames, 50);
        if (_name == "completed") return stage == EGameStage::LevelCompleted && Count(_inStage, 45);
        if (_name == "flying") {
            if (bot && bot->Taps() >= 3 && _tapsSeen < 3) {
                _tapsSeen = bot->Taps();
                _inStage = 0;
            }
            return _tapsSeen >= 3 && Count(_inStage, 13);
        }
        if (_name == "tutorial") {
            // Under the rules the first tap both starts the run and clears the tutorial flag, so
            // the stop only shows when the walk starts without a placement: start it directly.
            if (stage == EGameStage::GameStart && pool.Count() > 0 && _frames > 40 && !_started) {
                _started = true;
                RaiseStageChange(*world, EGameStage::Play);
            }
            return stage == EGameStage::Tutorial && Count(_inStage, 30);
        }
        if (_name == "gameover") {
            if (stage == EGameStage::GameStart && pool.Count() > 0 && _frames > 40 && !_started) {
                // A tile that cannot fit the first gap, tapped like any other.
                pool.Get<DominoComponent>(0) = DominoComponent{6, 1};
                _tapNow = true;
                _started = true;
            }
            return stage == EGameStage::GameOver && Count(_inStage, 50);
        }
        return false;
    }

    bool TakeTap() { return std::exchange(_tapNow, false); }

private:
    static bool Count(int& counter, int frames) { return ++counter >= frames; }

    std::string _name;
    ECS::Game::Scene::GameSession& _session;
    int _frames = 0;
    int _inStage = 0;
    int _tapsSeen = 0;
    bool _started = false;
    bool _tapNow = false;
};

int Run(const Options& o) {
    std::unique_ptr<engine::IPlatform> platform;
    FixedStepPlatform* desktop = nullptr;
    if (o.Headless) {
        platform = std::make_unique<engine::HeadlessPlatform>(
            engine::HeadlessPlatformDesc{.FrameSeconds = 1.0 / 60.0, .DrawableSize = {o.Width, o.Height}});
    } else {
        const bool fast = !o.Screenshot.empty();
        auto sdl = std::make_unique<engine::SdlPlatform>(engine::WindowDesc{
            .Width = o.Width, .Height = o.Height, .Title = "Pip Path", .VSync = !fast, .FrameCap = fast ? 0 : 60, .Samples = 0});
        auto fixed = std::make_unique<FixedStepPlatform>(std::move(sdl));
        desktop = fixed.get();
        platform = std::move(fixed);
    }
    engine::ApplicationDesc appDesc;
    appDesc.Seed = 1;
    engine::Application app(std::move(platform), appDesc);
    ECS::Game::Scene::GameSession session(app, {.AssetsDir = o.Assets});

    const auto font = engine::Font::Load(PIPPATH_FONT);
    std::unique_ptr<engine::GlRenderBackend> backend;
    std::unique_ptr<engine::Renderer> renderer;
    gamedev::DevHud hud(*font, session);
    if (desktop) {
        backend = std::make_unique<engine::GlRenderBackend>(desktop->Inner().Dialect());
        renderer = std::make_unique<engine::Renderer>(app.Scenes(), *backend, *font);
        renderer->AddUiSource(hud);
    }

    Scenario scenario(o.Scenario, session);
    if (!o.Scenario.empty() && !scenario.Known()) {
        engine::Log::Error("Unknown scenario " + o.Scenario);
        return 2;
    }
    std::unique_ptr<ECS::Game::Bot::AutoplayBot> bot;
    if (o.Autoplay || scenario.UsesBot())
        bot = std::make_unique<ECS::Game::Bot::AutoplayBot>(
            session, ECS::Game::Bot::AutoplayDesc{.Levels = scenario.UsesBot() ? -1 : o.Levels,
                                                  .MenuDelaySeconds = o.Headless ? 0.3f : 1.5f});

    bool shoot = false;
    if (renderer) {
        app.AddFrameHandler(engine::EFrameStage::Render, [&] {
            renderer->RenderFrame(app.Platform().DrawableSize());
            if (shoot && !o.Screenshot.empty()) renderer->SaveScreenshot(o.Screenshot);
        });
    }
    app.AddFrameHandler(engine::EFrameStage::Input, [&] {
        if (scenario.TakeTap()) {
            auto* world = session.World();
            auto& pool = world->GetFilter<Inc<MonoLinkComponent<ECS::Game::Views::DominoView>, InPoolComponent>>();
            if (pool.Count() > 0 && session.Camera()) {
                const glm::vec3 p = session.Camera()->WorldToScreenPoint(
                    pool.Get<MonoLinkComponent<ECS::Game::Views::DominoView>>(0).View->DominoViewRoot->Position());
                app.GetInput().SetMousePosition({p.x, p.y});
                app.GetInput().SetMouseButton(0, true);
            }
        } else if (!o.Scenario.empty()) {
            app.GetInput().SetMouseButton(0, false);
        }
    });

    if (scenario.StartLevel() != 0) {
        auto record = session.Progress().GetData();
        record->GameData.ValueGameData.UpdateVersionShot = ECS::Game::Scene::GameSession::RecordFormat;
        record->GameData.ReferenceGameData.CurrentLevelIndex->SetValue(scenario.StartLevel());
    }
    session.Start();
    long long frame = 0;
    const long long maxFrames = o.Frames >= 0 ? o.Frames : (o.Scenario.empty() ? -1 : 60 * 90);
    while (!app.QuitRequested() && (maxFrames < 0 || frame < maxFrames)) {
        if (!o.Scenario.empty()) shoot = scenario.Step(bot.get());
        else shoot = maxFrames >= 0 && frame == maxFrames - 1;
        app.RunFrame();
        ++frame;
        if (shoot && !o.Scenario.empty()) break;
        if (bot && o.Levels >= 0 && bot->Done()) {
            if (!o.Screenshot.empty() && renderer) {
                shoot = true;
                app.RunFrame();
            }
            break;
        }
    }
    if (bot)
        std::printf("levels_completed %d\nruns_lost %d\nframes %lld\n", bot->CompletedLevels(), bot->LostRuns(), frame);
    if (!o.Scenario.empty() && !shoot) {
        engine::Log::Error("The scenario did not reach its moment");
        return 1;
    }
    if (bot && o.Levels >= 0 && !bot->Done()) return 1;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App cli{"Pip Path: the game scene for developers"};
    cli.add_flag("--headless", o.Headless, "No window: nothing is drawn");
    cli.add_flag("--autoplay", o.Autoplay, "The autoplay bot plays");
    cli.add_option("--levels", o.Levels, "With --autoplay: stop after this many completed levels")->check(CLI::NonNegativeNumber);
    cli.add_option("--frames", o.Frames, "Run this many frames, then quit")->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", o.Screenshot, "Write the last frame (or the scenario's moment) to this PNG file");
    cli.add_option("--scenario", o.Scenario, "Drive to a moment: start, flying, tutorial, gameover, completed");
    cli.add_option("--width", o.Width, "Window width")->check(CLI::Range(64, 4096));
    cli.add_option("--height", o.Height, "Window height")->check(CLI::Range(64, 4096));
    cli.add_option("--assets", o.Assets, "The assets folder");
    CLI11_PARSE(cli, argc, argv);
    try {
        return Run(o);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
}

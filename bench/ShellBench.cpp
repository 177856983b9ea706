#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ecs/World.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "screens/InGameMenu/InGameMenuView.h"
#include "shell/Composition/PipPathGame.h"

namespace {

// "Level_0" waits for the first tap: the level is built, the in-game menu shows its tap-to-play
// element and the black screen has gone.
bool WaitingForTheFirstTap(Runtime::Composition::PipPathGame& game) {
    if (!game.ProjectContainer().Resolve<Quilvo::Interfaces::IWindowsController>().Windows().Empty()) return false;
    engine::di::Container* container = game.GameContainer();
    if (!container) return false;
    auto* world = container->TryResolve<engine::ecs::World>();
    auto* menu = container->TryResolve<Screens::InGameMenu::InGameMenuView>();
    return world && menu && menu->PlayButton && menu->PlayButton->ActiveInHierarchy() &&
           ECS::Utils::Extensions::EcsExtensions::GetGameStageType(*world) == ECS::Game::Components::EGameStage::GameStart;
}

// Program start to the first frame of "Level_0" waiting for a tap, on the headless platform,
// from a first start (no stored progress). The transition's fixed timings (two 1 s fades, 15
// frames) are frames the loop runs at full speed, so the figure is the work done, not the waiting.
void ShellStartToFirstLevel(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("pippath-bench-" + std::to_string(std::random_device{}()));
    engine::Log::SetSink([](engine::ELogLevel, std::string_view) {});
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        Runtime::Composition::PipPathGame game(std::make_unique<engine::HeadlessPlatform>(),
                                               {.DataDirectory = dir.string() + "/", .Seed = 1});
        int frames = 1;
        for (; frames < 1000; ++frames) {
            game.App().RunFrame();
            if (WaitingForTheFirstTap(game)) break;
        }
        benchmark::DoNotOptimize(frames);
        state.counters["frames"] = frames;
    }
    engine::Log::SetSink({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(ShellStartToFirstLevel)->Unit(benchmark::kMillisecond);

} // namespace

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "shell/Composition/PipPathGame.h"
#include "shell/Context/SceneContext.h"

namespace {

// Program start to the first frame of "Level_0" with its context running, on the headless
// platform. The transition's fixed timings (1 s fade-in, 15 frames) are frames the loop runs at
// full speed, so the figure is the work done, not the waiting.
void ShellStartToFirstLevel(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("pippath-bench-" + std::to_string(std::random_device{}()));
    engine::Log::SetSink([](engine::ELogLevel, std::string_view) {});
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        Runtime::Composition::PipPathGame game(std::make_unique<engine::HeadlessPlatform>(),
                                               {.DataDirectory = dir.string() + "/", .Seed = 1});
        int frames = 0;
        for (; frames < 1000; ++frames) {
            game.App().RunFrame();
            bool running = false;
            for (auto* c : game.App().Scenes().FindObjectsOfType<Runtime::Context::SceneContext>(true))
                running |= c->GetGameObject().Name() == "[GAME CONTEXT]" && c->IsRunning();
            if (running) break;
        }
        benchmark::DoNotOptimize(frames);
        state.counters["frames"] = frames;
    }
    engine::Log::SetSink({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(ShellStartToFirstLevel)->Unit(benchmark::kMillisecond);

} // namespace

#include "ChildProcess.h"

#include <algorithm>
#include <cstdio>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Peak memory of the game in a 1280x720 window once "Level_0" waits for a tap (160 frames of
// 1/60 s from a first start: the screenshot mode steps a fixed frame time), next to the bare
// reference window and the bare window drawing one shaded triangle. ratio = game / bare. Each
// program reports its own peak (VmHWM); wait4's figure would include this process's own peak.
void WindowedGamePeakMemory(benchmark::State& state) {
    if (!bench::HaveDisplay()) return state.SkipWithError("no X display and no Xvfb");
    const auto dir = std::filesystem::temp_directory_path() / ("pippath-bench-" + std::to_string(std::random_device{}()));
    const std::string bare = bench::BuiltProgram("bench/bare-gl-window");
    std::vector<double> game, bareMb, triangleMb;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const auto b = bench::RunChild({bare});
        const auto t = bench::RunChild({bare, "--triangle"});
        const auto g = bench::RunChild({bench::BuiltProgram("pippath"), "--frames", "160", "--window", "1280x720", "--stats",
                                        "--data-dir", dir.string() + "/", "--screenshot", (dir / "last.png").string()});
        if (!b.Ok || !t.Ok || !g.Ok) return state.SkipWithError("a windowed run failed");
        if (!b.PeakRssOwn || !t.PeakRssOwn || !g.PeakRssOwn) return state.SkipWithError("a program did not report its peak");
        state.SetIterationTime(g.WallMs / 1000.0);
        game.push_back(g.PeakRssMb);
        bareMb.push_back(b.PeakRssMb);
        triangleMb.push_back(t.PeakRssMb);
    }
    std::filesystem::remove_all(dir);
    state.counters["game_MB"] = Median(game);
    state.counters["bare_MB"] = Median(bareMb);
    state.counters["triangle_MB"] = Median(triangleMb);
    state.counters["ratio"] = Median(game) / Median(bareMb);
}
BENCHMARK(WindowedGamePeakMemory)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// One "stats: ..." value of a run's output, or -1.
double StatValue(const std::string& output, const std::string& key) {
    const auto at = output.find(key + " ");
    return at == std::string::npos ? -1.0 : std::stod(output.substr(at + key.size() + 1));
}

double LoadAverage() {
    std::FILE* file = std::fopen("/proc/loadavg", "r");
    double load = -1.0;
    if (file) {
        if (std::fscanf(file, "%lf", &load) != 1) load = -1.0;
        std::fclose(file);
    }
    return load;
}

// The unpaced frame of the game in a 1280x720 window while "Level_0" waits for a tap: frames
// 160 to 400 of a first start, stepped at a fixed 1/60 s (the screenshot mode), their median
// (frame_ms), the processor time of all the process's threads per frame (cpu_ms) and of the
// main thread alone (main_thread_ms: what it sends the driver, and the driver's set-up). Each
// iteration runs it twice, in turns: with the software renderer's threads as they are, and with
// LP_NUM_THREADS=1, where one thread rasterises everything, so its frame time shows the
// rasteriser's whole work and hardly moves with the machine's load. load = the 1-minute load
// average while it ran.
void WindowedGameFrameTime(benchmark::State& state) {
    if (!bench::HaveDisplay()) return state.SkipWithError("no X display and no Xvfb");
    const auto dir = std::filesystem::temp_directory_path() / ("pippath-bench-" + std::to_string(std::random_device{}()));
    const std::vector<std::string> game{bench::BuiltProgram("pippath"), "--frames", "400", "--stats-from", "160", "--window",
                                        "1280x720", "--stats", "--data-dir", dir.string() + "/", "--screenshot",
                                        (dir / "last.png").string()};
    std::vector<double> frame, cpu, mainCpu, oneFrame, oneCpu, load;
    bool oneFirst = false;
    for (auto _ : state) {
        for (int run = 0; run < 2; ++run) {
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            const bool one = (run == 0) == oneFirst;
            const auto r = one ? bench::RunChild(game, {"LP_NUM_THREADS=1"}) : bench::RunChild(game);
            const double ms = StatValue(r.Output, "frame_ms p50"), cpuMs = StatValue(r.Output, "cpu_ms_per_frame");
            if (!r.Ok || ms < 0 || cpuMs < 0) return state.SkipWithError("a windowed run failed");
            (one ? oneFrame : frame).push_back(ms);
            (one ? oneCpu : cpu).push_back(cpuMs);
            if (!one) mainCpu.push_back(StatValue(r.Output, "main_thread"));
            if (!one) state.SetIterationTime(ms / 1000.0);
        }
        oneFirst = !oneFirst;
        load.push_back(LoadAverage());
    }
    std::filesystem::remove_all(dir);
    state.counters["frame_ms"] = Median(frame);
    state.counters["cpu_ms"] = Median(cpu);
    state.counters["main_thread_ms"] = Median(mainCpu);
    state.counters["one_thread_frame_ms"] = Median(oneFrame);
    state.counters["one_thread_cpu_ms"] = Median(oneCpu);
    state.counters["load"] = Median(load);
}
BENCHMARK(WindowedGameFrameTime)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Launch to the first presented frame of the game (`--frames 1`, a first start) next to the bare
// window, in turns: on this machine's audio as it is (no device: the failed open must not hold
// the window up) and with SDL's dummy driver (a device that opens). ratio = game / bare first
// present; wall_ratio = the game's whole run over the bare program's whole run.
void GameStartupToFirstPresent(benchmark::State& state) {
    if (!bench::HaveDisplay()) return state.SkipWithError("no X display and no Xvfb");
    const auto dir = std::filesystem::temp_directory_path() / ("pippath-bench-" + std::to_string(std::random_device{}()));
    const std::string bare = bench::BuiltProgram("bench/bare-gl-window");
    std::vector<double> bareMs, bareWall, gameMs, gameWall, deviceMs, deviceWall;
    const std::vector<std::string> game{bench::BuiltProgram("pippath"), "--frames", "1", "--stats", "--data-dir",
                                        dir.string() + "/"};
    bool deviceFirst = false;
    for (auto _ : state) {
        const auto b = bench::RunChild({bare});
        // The two game runs swap places each time, so neither always follows the bare one.
        bench::ChildRun g, d;
        for (int run = 0; run < 2; ++run) {
            std::filesystem::remove_all(dir);
            if ((run == 0) == deviceFirst) d = bench::RunChild(game, {"SDL_AUDIODRIVER=dummy"});
            else g = bench::RunChild(game);
        }
        deviceFirst = !deviceFirst;
        if (!b.Ok || !g.Ok || !d.Ok || b.FirstPresentMs < 0 || g.FirstPresentMs < 0 || d.FirstPresentMs < 0)
            return state.SkipWithError("a start-up run failed");
        state.SetIterationTime(g.FirstPresentMs / 1000.0);
        bareMs.push_back(b.FirstPresentMs);
        bareWall.push_back(b.WallMs);
        gameMs.push_back(g.FirstPresentMs);
        gameWall.push_back(g.WallMs);
        deviceMs.push_back(d.FirstPresentMs);
        deviceWall.push_back(d.WallMs);
    }
    std::filesystem::remove_all(dir);
    const double bareMedian = Median(bareMs), bareWallMedian = Median(bareWall);
    state.counters["bare_ms"] = bareMedian;
    state.counters["bare_wall_ms"] = bareWallMedian;
    state.counters["game_ms"] = Median(gameMs);
    state.counters["game_device_ms"] = Median(deviceMs);
    state.counters["ratio"] = Median(gameMs) / bareMedian;
    state.counters["device_ratio"] = Median(deviceMs) / bareMedian;
    state.counters["wall_ratio"] = Median(gameWall) / bareWallMedian;
    state.counters["device_wall_ratio"] = Median(deviceWall) / bareWallMedian;
}
BENCHMARK(GameStartupToFirstPresent)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

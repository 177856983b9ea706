#include "ChildProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/ecs/World.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Image.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "quilvo/Interfaces/IWindowsController.h"
#include "screens/SceneLoading/ISceneLoadingManager.h"
#include "shell/Composition/PipPathGame.h"

namespace {

using Clock = std::chrono::steady_clock;

// The frame just drawn is black: no sampled pixel brighter than a dark grey.
bool PureBlack(engine::IRenderBackend& backend) {
    engine::Image image;
    if (!backend.ReadPixels(image) || image.Width == 0) return false;
    for (int y = 0; y < image.Height; y += 16)
        for (int x = 0; x < image.Width; x += 16) {
            const uint8_t* p = image.At(x, y);
            if (p[0] > 10 || p[1] > 10 || p[2] > 10) return false;
        }
    return true;
}

bool LevelWaiting(Runtime::Composition::PipPathGame& game) {
    if (!game.ProjectContainer().Resolve<Quilvo::Interfaces::IWindowsController>().Windows().Empty()) return false;
    engine::di::Container* container = game.GameContainer();
    auto* world = container ? container->TryResolve<engine::ecs::World>() : nullptr;
    return world && ECS::Utils::Extensions::EcsExtensions::GetGameStageType(*world) == ECS::Game::Components::EGameStage::GameStart;
}

// The desktop game in a 540 x 960 window at its own pace (vsync off, 60 frames a second cap),
// from the level waiting for its first tap through a "next level" request until the new level
// waits again: the frames that were pure black (read back from the framebuffer), their time,
// and the whole scene change.
void DesktopBlackFramesBetweenLevels(benchmark::State& state) {
    if (!bench::HaveDisplay()) return state.SkipWithError("no X display and no Xvfb");
    engine::Log::SetSink([](engine::ELogLevel, std::string_view) {});
    const auto dir = std::filesystem::temp_directory_path() / ("pippath-bench-" + std::to_string(std::random_device{}()));
    double blackFrames = 0, blackMs = 0, changeMs = 0, changeFrames = 0;
    int runs = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        auto sdl = std::make_unique<engine::SdlPlatform>(
            engine::WindowDesc{.Width = 540, .Height = 960, .Title = "Pip Path bench", .VSync = false, .FrameCap = 60, .Samples = 0});
        auto backend = std::make_unique<engine::GlRenderBackend>(sdl->Dialect());
        engine::IRenderBackend* pixels = backend.get();
        Runtime::Composition::PipPathGameDesc desc;
        desc.DataDirectory = dir.string() + "/";
        desc.Seed = 1;
        desc.RenderBackend = std::move(backend);
        Runtime::Composition::PipPathGame game(std::move(sdl), std::move(desc));
        for (int i = 0; i < 1200 && !LevelWaiting(game); ++i) game.App().RunFrame();
        for (int i = 0; i < 30; ++i) game.App().RunFrame();
        if (!LevelWaiting(game)) return state.SkipWithError("the first level never came up");

        game.ProjectContainer().Resolve<Runtime::Services::SceneLoading::ISceneLoadingManager>().LoadScene("Level_0");
        const auto start = Clock::now();
        int frames = 0, black = 0;
        double blackTime = 0;
        bool left = false, lastBlack = false; // the old level has gone; the frame before was black
        auto shown = Clock::now();
        for (; frames < 1200; ++frames) {
            game.App().RunFrame();
            const bool isBlack = PureBlack(*pixels);
            const auto now = Clock::now();
            // A black frame stays on screen until the next one replaces it (the read-back of
            // each frame, a few milliseconds, counts in).
            if (lastBlack) blackTime += std::chrono::duration<double, std::milli>(now - shown).count();
            shown = now;
            lastBlack = isBlack;
            if (isBlack) ++black;
            left = left || !LevelWaiting(game);
            if (left && LevelWaiting(game) && !isBlack) break;
        }
        changeMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        changeFrames += frames;
        blackFrames += black;
        blackMs += blackTime;
        ++runs;
    }
    std::filesystem::remove_all(dir);
    engine::Log::SetSink({});
    if (runs == 0) return;
    state.counters["black_frames"] = blackFrames / runs;
    state.counters["black_ms"] = blackMs / runs;
    state.counters["change_frames"] = changeFrames / runs;
    state.counters["change_ms"] = changeMs / runs;
}
BENCHMARK(DesktopBlackFramesBetweenLevels)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

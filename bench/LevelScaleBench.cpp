// How the game scene scales with the length of a level: the longest shipped level repeated 1,
// 10 and 100 times (tiles, gaps and pool sequence), built by the real systems from a level file
// (InitLevelEvent through the main loop), and one headless frame of the whole application with
// that track in place (systems, views, tweens; the clock stopped in Play so nothing moves on).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Lifecycle.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "game/ecs/components/track/InitLevelEvent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/scene/GameSession.h"
#include "game/systems/SystemsCommon.h"

namespace {

using namespace ECS::Game::Systems;
namespace fs = std::filesystem;

constexpr int LongestLevel = 8;

// A copy of the assets whose longest level is `times` copies of itself, one after the other.
class RepeatedLevelAssets {
public:
    explicit RepeatedLevelAssets(int times)
        : _dir(fs::temp_directory_path() / ("pippath-levelscale-" + std::to_string(std::random_device{}()))) {
        fs::copy(PIPPATH_ASSETS_DIR, _dir, fs::copy_options::recursive);
        const fs::path file = _dir / "levels" / ("Level_" + std::to_string(LongestLevel) + ".json");
        nlohmann::json level = nlohmann::json::parse(std::ifstream(file));
        const nlohmann::json elements = level["LevelElements"], pool = level["PlayerPoolSequence"]["Elements"];
        const int length = elements.back()["Position"].get<int>() + 1;
        nlohmann::json longElements = nlohmann::json::array(), longPool = nlohmann::json::array();
        for (int k = 0; k < times; ++k) {
            for (nlohmann::json e : elements) {
                e["Position"] = e["Position"].get<int>() + k * length;
                longElements.push_back(e);
            }
            for (const auto& e : pool) longPool.push_back(e);
        }
        level["LevelElements"] = longElements;
        level["PlayerPoolSequence"]["Elements"] = longPool;
        std::ofstream(file) << level.dump();
    }
    ~RepeatedLevelAssets() {
        std::error_code ec;
        fs::remove_all(_dir, ec);
    }
    const fs::path& Dir() const { return _dir; }

private:
    fs::path _dir;
};

engine::ApplicationDesc Seeded(uint32_t seed) {
    engine::ApplicationDesc desc;
    desc.Seed = seed;
    return desc;
}

// The game scene at the repeated level, waiting for the first tap.
struct LongLevel {
    explicit LongLevel(int times)
        : assets(times),
          app(std::make_unique<engine::HeadlessPlatform>(), Seeded(3)),
          session(app, {.AssetsDir = assets.Dir()}) {
        auto record = session.Progress().GetData();
        record->GameData.ValueGameData.UpdateVersionShot = ECS::Game::Scene::GameSession::RecordFormat;
        record->GameData.ReferenceGameData.CurrentLevelIndex->SetValue(LongestLevel);
        session.Start();
        // The scene loads and the tiles fly to their places (0.5 s).
        for (int i = 0; i < 80; ++i) app.RunFrame();
    }
    World& world() { return *session.World(); }
    void FreezeInPlay() {
        ECS::Utils::Extensions::EcsExtensions::GetEntity<GameDataComponent>(world())
            .Get<GameDataComponent>()
            .ValueGameData.IsTutorialMode = false;
        RaiseStageChange(world(), EGameStage::Play);
        app.GetTime().SetTimeScale(0.0f);
        app.RunFrame();
    }

    RepeatedLevelAssets assets;
    engine::Application app;
    ECS::Game::Scene::GameSession session;
};

[[gnu::noinline]] void BuildTick(engine::di::ITickable& loop) { loop.Tick(); }

void BM_LevelScaleBuild(benchmark::State& state) {
    engine::LogCapture quiet;
    LongLevel level(static_cast<int>(state.range(0)));
    level.FreezeInPlay();
    engine::di::ITickable* loop = level.session.MainLoop();
    auto& track = level.world().GetFilter<Inc<PositionComponent>>();
    for (auto _ : state) {
        state.PauseTiming();
        DestroyAllDelayed(track);
        level.app.RunFrame();
        level.app.RunFrame();
        level.world().NewEntity().Get<InitLevelEvent>();
        state.ResumeTiming();
        BuildTick(*loop);
    }
    state.counters["track_entities"] = static_cast<double>(track.Count());
}
BENCHMARK(BM_LevelScaleBuild)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Out of line, so that a profiler can count this frame alone (callgrind --toggle-collect).
[[gnu::noinline]] void SteadyFrame(engine::Application& app) { app.RunFrame(); }

void BM_LevelScaleHeadlessFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    LongLevel level(static_cast<int>(state.range(0)));
    level.FreezeInPlay();
    for (auto _ : state) SteadyFrame(level.app);
    state.counters["track_entities"] = static_cast<double>(level.world().GetFilter<Inc<PositionComponent>>().Count());
}
BENCHMARK(BM_LevelScaleHeadlessFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

// How the game scales with the length of a level: the longest shipped level's track repeated 1,
// 10 and 100 times (tiles and gaps; the pool offers each gap's tile in order, the walk's speed
// scaled to keep its duration), built by the real systems from a level file
// (InitLevelEvent through the game scene's main loop), and one headless frame of the whole
// program with that track in place (screens, systems, views, tweens; the clock stopped in Play so
// nothing moves on).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/Lifecycle.h"
#include "engine/platform/Application.h"
#include "game/ecs/EcsInstaller.h"
#include "game/ecs/components/track/InitLevelEvent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/systems/SystemsCommon.h"
#include "shell/Composition/HeadlessGame.h"

#include "HeadlessGameBench.h"

namespace {

using namespace ECS::Game::Systems;
namespace fs = std::filesystem;

constexpr int LongestLevel = 8;

// A copy of the assets whose longest level is `times` copies of its track, one after the other.
class RepeatedLevelAssets {
public:
    explicit RepeatedLevelAssets(int times)
        : _dir(fs::temp_directory_path() / ("pippath-levelscale-" + std::to_string(std::random_device{}()))) {
        fs::copy(PIPPATH_ASSETS_DIR, _dir, fs::copy_options::recursive);
        const fs::path file = _dir / "levels" / ("Level_" + std::to_string(LongestLevel) + ".json");
        nlohmann::json level = nlohmann::json::parse(std::ifstream(file));
        const nlohmann::json elements = level["LevelElements"];
        const int length = elements.back()["Position"].get<int>() + 1;
        nlohmann::json longElements = nlohmann::json::array();
        for (int k = 0; k < times; ++k)
            for (nlohmann::json e : elements) {
                e["Position"] = e["Position"].get<int>() + k * length;
                longElements.push_back(e);
            }
        // The pool offers, in order, exactly the tile each gap takes (a run of gaps chains through
        // 3s), so the loader's check finds the long level winnable.
        nlohmann::json longPool = nlohmann::json::array();
        for (size_t i = 0; i + 1 < longElements.size(); ++i) {
            const int from = longElements[i]["Position"].get<int>(), to = longElements[i + 1]["Position"].get<int>();
            int side = longElements[i]["ValueSideB"].get<int>();
            for (int p = from + 1; p < to; ++p) {
                const int other = p + 1 == to ? longElements[i + 1]["ValueSideA"].get<int>() : 3;
                longPool.push_back({{"ValueSideA", side}, {"ValueSideB", other}});
                side = other;
            }
        }
        level["LevelElements"] = longElements;
        // The walk keeps the level's own duration (the loader refuses a level that cannot be
        // walked in its time limit).
        level["PlayerMoveSpeed"]["Scale"] = level["PlayerMoveSpeed"]["Scale"].get<double>() * times;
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

// The whole program on the headless platform at the repeated level, waiting for the first tap.
struct LongLevel {
    explicit LongLevel(int times) : assets(times), game(Desc(assets.Dir())) {
        if (!game.RunUntilLevelShown(30.0)) throw std::runtime_error("the level never showed");
        // The tiles fly to their places (0.5 s).
        game.Frames(40);
    }
    static Runtime::Composition::HeadlessGameDesc Desc(const fs::path& assets) {
        Runtime::Composition::HeadlessGameDesc desc;
        desc.Seed = 3;
        desc.AssetsDirectory = assets;
        Runtime::Services::CommonPlayerData::Data::CommonGameData record;
        record.GameData.ValueGameData.UpdateVersionShot = 30;
        record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(LongestLevel);
        desc.StoredProgress = record;
        return desc;
    }
    World& world() { return *game.World(); }
    engine::di::ITickable& loop() { return PipPathBench::GameMainLoop(game); }
    void FreezeInPlay() { PipPathBench::FreezeInPlay(game); }

    RepeatedLevelAssets assets;
    Runtime::Composition::HeadlessGame game;
};

[[gnu::noinline]] void BuildTick(engine::di::ITickable& loop) { loop.Tick(); }

void BM_LevelScaleBuild(benchmark::State& state) {
    engine::LogCapture quiet;
    LongLevel level(static_cast<int>(state.range(0)));
    level.FreezeInPlay();
    engine::di::ITickable& loop = level.loop();
    auto& track = level.world().GetFilter<Inc<PositionComponent>>();
    for (auto _ : state) {
        state.PauseTiming();
        DestroyAllDelayed(track);
        level.game.Frames(2);
        level.world().NewEntity().Get<InitLevelEvent>();
        state.ResumeTiming();
        BuildTick(loop);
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
    for (auto _ : state) SteadyFrame(level.game.App());
    state.counters["track_entities"] = static_cast<double>(level.world().GetFilter<Inc<PositionComponent>>().Count());
}
BENCHMARK(BM_LevelScaleHeadlessFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

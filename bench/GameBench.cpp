// The game scene's simulation: one tick of the main loop with the longest level on the track,
// and the build of that level.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/di/Lifecycle.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "game/ecs/EcsInstaller.h"
#include "game/ecs/components/track/InitLevelEvent.h"
#include "game/ecs/extensions/EcsExtensions.h"
#include "game/systems/SystemsCommon.h"
#include "shell/Composition/HeadlessGame.h"

#include "HeadlessGameBench.h"

namespace {

using namespace ECS::Game::Systems;

// Describes a start from a stored record that already stands at `level`, so no earlier level has
// to be played. The fixed seed keeps runs comparable.
Runtime::Composition::HeadlessGameDesc AtLevel(int level) {
    Runtime::Composition::HeadlessGameDesc desc;
    desc.Seed = 3;
    Runtime::Services::CommonPlayerData::Data::CommonGameData record;
    record.GameData.ValueGameData.UpdateVersionShot = 30;
    record.GameData.ReferenceGameData.CurrentLevelIndex->SetValue(level);
    desc.StoredProgress = record;
    return desc;
}

// The program started on the longest level (8) and run until it waits for the first tap.
struct LongestLevel {
    LongestLevel() : game(AtLevel(8)) {
        // Throwing here keeps a benchmark from timing a game that never reached its level.
        if (!game.RunUntilLevelShown()) throw std::runtime_error("the level never showed");
    }
    World& world() { return *game.World(); }
    engine::di::ITickable& loop() { return PipPathBench::GameMainLoop(game); }
    void FreezeInPlay() { PipPathBench::FreezeInPlay(game); }

    Runtime::Composition::HeadlessGame game;
};

void BM_GameTickFullLevel(benchmark::State& state) {
    // Declared before `level`, so it is in place while the game starts and is destroyed after it.
    engine::LogCapture quiet;
    LongestLevel level;
    // Has to come before the timed ticks: with the stage at Play and the time scale at 0, each
    // tick does its per-frame work on a level that does not progress.
    level.FreezeInPlay();
    // Looked up once outside the loop, because the search resolves all tickables and casts each
    // one.
    engine::di::ITickable& loop = level.loop();
    for (auto _ : state) loop.Tick();
    state.counters["track_entities"] = static_cast<double>(level.world().GetFilter<Inc<PositionComponent>>().Count());
}
BENCHMARK(BM_GameTickFullLevel);

void BM_BuildLongestLevel(benchmark::State& state) {
    engine::LogCapture quiet;
    LongestLevel level;
    level.FreezeInPlay();
    engine::di::ITickable& loop = level.loop();
    auto& track = level.world().GetFilter<Inc<PositionComponent>>();
    for (auto _ : state) {
        // The event entity requests the build, and the Tick after it carries it out; both are
        // timed.
        level.world().NewEntity().Get<InitLevelEvent>();
        loop.Tick();
        state.PauseTiming();
        // The destruction is delayed, so two untimed frames follow to carry it out. Otherwise the
        // tiles of each build would pile up and later builds would run on an ever larger track.
        DestroyAllDelayed(track);
        level.game.Frames(2);
        state.ResumeTiming();
    }
    state.counters["track_entities"] = static_cast<double>(track.Count());
}
BENCHMARK(BM_BuildLongestLevel)->Unit(benchmark::kMicrosecond);

} // namespace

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

namespace {

using namespace ECS::Game::Systems;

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
        if (!game.RunUntilLevelShown()) throw std::runtime_error("the level never showed");
    }
    World& world() { return *game.World(); }
    // The game scene's main loop, ticked by hand below.
    engine::di::ITickable& loop() {
        const auto loops = game.Game().GameContainer()->ResolveAll<engine::di::ITickable>();
        for (engine::di::ITickable* tickable : loops)
            if (dynamic_cast<ECS::EcsMainLoop*>(tickable)) return *tickable;
        throw std::runtime_error("no main loop in the game context");
    }
    // Play with the clock stopped: every system does its per-frame work, nothing moves on.
    void FreezeInPlay() {
        ECS::Utils::Extensions::EcsExtensions::GetEntity<GameDataComponent>(world())
            .Get<GameDataComponent>()
            .ValueGameData.IsTutorialMode = false;
        RaiseStageChange(world(), EGameStage::Play);
        game.App().GetTime().SetTimeScale(0.0f);
        game.Frames(1);
    }

    Runtime::Composition::HeadlessGame game;
};

void BM_GameTickFullLevel(benchmark::State& state) {
    engine::LogCapture quiet;
    LongestLevel level;
    level.FreezeInPlay();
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
        level.world().NewEntity().Get<InitLevelEvent>();
        loop.Tick();
        state.PauseTiming();
        DestroyAllDelayed(track);
        level.game.Frames(2);
        state.ResumeTiming();
    }
    state.counters["track_entities"] = static_cast<double>(track.Count());
}
BENCHMARK(BM_BuildLongestLevel)->Unit(benchmark::kMicrosecond);

} // namespace

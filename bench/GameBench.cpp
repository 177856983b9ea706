// The game scene's simulation: one tick of the main loop with the longest level on the track,
// and the build of that level.
#include <benchmark/benchmark.h>

#include <memory>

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

engine::ApplicationDesc Seeded(uint32_t seed) {
    engine::ApplicationDesc desc;
    desc.Seed = seed;
    return desc;
}

struct LongestLevel {
    LongestLevel()
        : app(std::make_unique<engine::HeadlessPlatform>(), Seeded(3)),
          session(app, {.AssetsDir = PIPPATH_ASSETS_DIR}) {
        auto record = session.Progress().GetData();
        record->GameData.ValueGameData.UpdateVersionShot = ECS::Game::Scene::GameSession::RecordFormat;
        record->GameData.ReferenceGameData.CurrentLevelIndex->SetValue(8);
        session.Start();
        for (int i = 0; i < 30; ++i) app.RunFrame();
    }
    World& world() { return *session.World(); }
    // Play with the clock stopped: every system does its per-frame work, nothing moves on.
    void FreezeInPlay() {
        ECS::Utils::Extensions::EcsExtensions::GetEntity<GameDataComponent>(world())
            .Get<GameDataComponent>()
            .ValueGameData.IsTutorialMode = false;
        RaiseStageChange(world(), EGameStage::Play);
        app.GetTime().SetTimeScale(0.0f);
        app.RunFrame();
    }

    engine::Application app;
    ECS::Game::Scene::GameSession session;
};

void BM_GameTickFullLevel(benchmark::State& state) {
    engine::LogCapture quiet;
    LongestLevel level;
    level.FreezeInPlay();
    engine::di::ITickable* loop = level.session.MainLoop();
    for (auto _ : state) loop->Tick();
    state.counters["track_entities"] = static_cast<double>(level.world().GetFilter<Inc<PositionComponent>>().Count());
}
BENCHMARK(BM_GameTickFullLevel);

void BM_BuildLongestLevel(benchmark::State& state) {
    engine::LogCapture quiet;
    LongestLevel level;
    level.FreezeInPlay();
    engine::di::ITickable* loop = level.session.MainLoop();
    auto& track = level.world().GetFilter<Inc<PositionComponent>>();
    for (auto _ : state) {
        level.world().NewEntity().Get<InitLevelEvent>();
        loop->Tick();
        state.PauseTiming();
        DestroyAllDelayed(track);
        level.app.RunFrame();
        level.app.RunFrame();
        state.ResumeTiming();
    }
    state.counters["track_entities"] = static_cast<double>(track.Count());
}
BENCHMARK(BM_BuildLongestLevel)->Unit(benchmark::kMicrosecond);

} // namespace

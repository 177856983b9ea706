/*
 * Times loading the configuration and the work done on it: evaluating a speed curve, solving one
 * level and checking the levels for winnability. The curve and solver benchmarks fetch their level
 * from the shared Assets() before the timed loop, so loading stays out of their figures.
 */
#include "game/config/ConfigAssets.h"
#include "game/config/ConfigsExtensions.h"
#include "game/rules-model/LevelSolver.h"
#include "game/rules-model/LevelValidator.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace Runtime::DataBase::General::GameCFG;

namespace {

// Loaded on the first call and kept until exit, so references into it remain valid throughout a
// benchmark.
const ConfigAssets& Assets() {
    static const ConfigAssets assets = LoadConfigAssets(std::filesystem::path(PIPPATH_ASSETS_DIR));
    return assets;
}

// The walk evaluates the speed curve once per tick.
void BM_SpeedCurveEvaluate(benchmark::State& state) {
    const auto& level = *ConfigsExtensions::GetConfig(Assets().Game->LevelConfigs(), 8);
    float position = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(level.PlayerMoveSpeed.Evaluate(position));
        // Steps of 0.037 up to 37 take about 1,000 evaluations per sweep, so the time covers many
        // positions on the curve instead of one repeated input.
        position = position > 37.0f ? 0.0f : position + 0.037f;
    }
}
BENCHMARK(BM_SpeedCurveEvaluate);

void BM_LoadConfigAssets(benchmark::State& state) {
    // Calls the loader directly, since Assets() would load once and then only return its static.
    for (auto _ : state) benchmark::DoNotOptimize(LoadConfigAssets(std::filesystem::path(PIPPATH_ASSETS_DIR)));
}
BENCHMARK(BM_LoadConfigAssets)->Unit(benchmark::kMillisecond);

void BM_SolveLongestLevel(benchmark::State& state) {
    const auto& level = *ConfigsExtensions::GetConfig(Assets().Game->LevelConfigs(), 8);
    for (auto _ : state) benchmark::DoNotOptimize(ECS::Game::RulesModel::SolveLevel(level));
}
BENCHMARK(BM_SolveLongestLevel)->Unit(benchmark::kMicrosecond);

// The check the game makes at every start: all nine levels, with the tutorial stop and without.
void BM_RefuseUnwinnableLevels(benchmark::State& state) {
    for (auto _ : state) ECS::Game::RulesModel::RefuseUnwinnableLevels(Assets(), PIPPATH_ASSETS_DIR);
}
BENCHMARK(BM_RefuseUnwinnableLevels)->Unit(benchmark::kMicrosecond);

} // namespace

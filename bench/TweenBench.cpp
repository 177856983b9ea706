#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"

// One frame of 10,000 running local-position tweens, each on its own object. Items: tweens.
static void TweenAdvanceTenThousand(benchmark::State& state) {
    engine::SceneManager manager;
    engine::Scene& scene = manager.CreateScene("Bench");
    engine::tween::TweenManager tweens;
    constexpr int count = 10000;
    for (int i = 0; i < count; ++i) {
        engine::Transform& t = scene.CreateGameObject().GetTransform();
        tweens.MoveLocal(t, {1.0f, 2.0f, 3.0f}, 1e9f); // never completes while measured
    }
    tweens.Update(0.0f); // every tween has started
    for (auto _ : state) tweens.Update(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TweenAdvanceTenThousand)->Unit(benchmark::kMicrosecond);

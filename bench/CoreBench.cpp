#include <benchmark/benchmark.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"

namespace {

class TileView : public engine::Behaviour {};

} // namespace

// A 10-object template (a root with a behaviour, three rows of three children) instantiated and
// then destroyed at the end of the frame, as the game does with tiles.
static void InstantiateTenObjectTemplate(benchmark::State& state) {
    engine::SceneManager manager;
    manager.CreateScene("Bench");
    engine::Template<TileView> tile = [&](engine::Transform* parent) -> TileView& {
        engine::GameObject& root = manager.CreateObject(parent, "Tile");
        for (int row = 0; row < 3; ++row) {
            engine::GameObject& r = root.CreateChild("Row");
            r.CreateChild("A");
            r.CreateChild("B");
        }
        return root.AddComponent<TileView>();
    };
    for (auto _ : state) {
        TileView& view = engine::Instantiate(tile);
        benchmark::DoNotOptimize(&view);
        state.PauseTiming();
        engine::Destroy(view.GetGameObject());
        manager.EndOfFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(InstantiateTenObjectTemplate);

// World queries at the end of a 20-deep chain: read repeatedly (Arg 0), or after the root moved
// each time (Arg 1, which recomputes the chain once per move).
static void WorldQueriesDeepChain(benchmark::State& state) {
    engine::SceneManager manager;
    engine::Scene& scene = manager.CreateScene("Bench");
    engine::Transform* root = &scene.CreateGameObject("Root").GetTransform();
    engine::Transform* leaf = root;
    for (int i = 0; i < 20; ++i) {
        leaf = &leaf->GetGameObject().CreateChild("Link").GetTransform();
        leaf->SetLocalPosition({1.0f, 0.0f, 0.0f});
        leaf->SetLocalEulerAngles({0.0f, 5.0f, 0.0f});
    }
    const bool moving = state.range(0) != 0;
    float x = 0.0f;
    for (auto _ : state) {
        if (moving) root->SetLocalPosition({x += 0.001f, 0.0f, 0.0f});
        benchmark::DoNotOptimize(leaf->Position());
        benchmark::DoNotOptimize(leaf->Rotation());
    }
}
BENCHMARK(WorldQueriesDeepChain)->Arg(0)->Arg(1);

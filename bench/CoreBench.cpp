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

#include <benchmark/benchmark.h>

#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"

// One frame of the loop with nothing in it: the engine's own stages on the headless platform.
static void EmptyHeadlessFrame(benchmark::State& state) {
    engine::Application app(std::make_unique<engine::HeadlessPlatform>(),
                            engine::ApplicationDesc{.Seed = 1u, .DataDirectory = "", .Scenes = {}});
    app.Scenes().CreateScene("Empty");
    for (auto _ : state) app.RunFrame();
}
BENCHMARK(EmptyHeadlessFrame);

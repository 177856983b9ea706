// Rendering figures: laying out a label in-process; the demo scene's frame time and the start-up
// to the first presented frame, measured by running engine-demo in a virtual X display (Mesa's
// software renderer) next to the bare reference window.
#include "ChildProcess.h"
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

const engine::Font& BenchFont() {
    static const auto font = engine::Font::Load(PIPPATH_FONT);
    return *font;
}

void BM_LayoutLabel100Characters(benchmark::State& state) {
    const std::string text =
        "Level 3: place the <b>tile</b> that <color=#ffd24a>continues the chain</color> before the runner arrives at the gap, then go!";
    engine::TextLayoutResult result;
    const engine::TextStyle style{.Size = 32.0f, .Align = engine::ETextAlign::Center, .WordWrap = true};
    for (auto _ : state) {
        engine::LayoutText(BenchFont(), text, style, {600.0f, 200.0f}, result);
        benchmark::DoNotOptimize(result.Glyphs.data());
    }
    state.counters["glyphs"] = static_cast<double>(result.Glyphs.size());
}
BENCHMARK(BM_LayoutLabel100Characters);

std::string DemoPath() { return bench::BuiltProgram("engine-demo"); }

void BM_DemoSceneFrame1280x720(benchmark::State& state) {
    if (!bench::HaveDisplay()) return state.SkipWithError("no X display and no Xvfb");
    double mean = 0.0;
    for (auto _ : state) {
        const auto run = bench::RunChild({DemoPath(), "--measure", "--frames", "300", "--width", "1280", "--height", "720"});
        const auto at = run.Output.find("frame_ms_mean ");
        if (!run.Ok || at == std::string::npos) return state.SkipWithError("engine-demo failed");
        mean = std::stod(run.Output.substr(at + 14));
        state.SetIterationTime(mean / 1000.0);
    }
    state.counters["frame_ms"] = mean;
}
BENCHMARK(BM_DemoSceneFrame1280x720)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Launch to the first presented frame, and peak memory, of the demo next to the bare window (SDL
// and GL only, one cleared frame) and the bare window drawing one shaded triangle: the least a
// program that draws with shaders pays on a software renderer. The three are launched in turns
// so that all see the same machine load; the figures are medians. ratio = demo / bare;
// floor_ratio = triangle / bare; wall_ratio = the demo's first present over the bare program's
// whole run, exit included (bare_wall_ms).
void BM_StartupToFirstFrame(benchmark::State& state) {
    if (!bench::HaveDisplay()) return state.SkipWithError("no X display and no Xvfb");
    const std::string bare = bench::BuiltProgram("bench/bare-gl-window");
    std::vector<double> bareMs, bareWallMs, triangleMs, demoMs, bareMb, triangleMb, demoMb;
    for (auto _ : state) {
        const auto b = bench::RunChild({bare});
        const auto t = bench::RunChild({bare, "--triangle"});
        const auto d = bench::RunChild({DemoPath(), "--startup-report", "--frames", "1"});
        if (!b.Ok || !t.Ok || !d.Ok || b.FirstPresentMs < 0 || t.FirstPresentMs < 0 || d.FirstPresentMs < 0)
            return state.SkipWithError("a start-up run failed");
        state.SetIterationTime(d.FirstPresentMs / 1000.0);
        bareMs.push_back(b.FirstPresentMs);
        bareWallMs.push_back(b.WallMs);
        triangleMs.push_back(t.FirstPresentMs);
        demoMs.push_back(d.FirstPresentMs);
        bareMb.push_back(b.PeakRssMb);
        triangleMb.push_back(t.PeakRssMb);
        demoMb.push_back(d.PeakRssMb);
    }
    const double bareMedian = Median(bareMs), triangleMedian = Median(triangleMs), demoMedian = Median(demoMs);
    state.counters["bare_ms"] = bareMedian;
    state.counters["triangle_ms"] = triangleMedian;
    state.counters["demo_ms"] = demoMedian;
    state.counters["ratio"] = demoMedian / bareMedian;
    state.counters["floor_ratio"] = triangleMedian / bareMedian;
    state.counters["bare_wall_ms"] = Median(bareWallMs);
    state.counters["wall_ratio"] = demoMedian / Median(bareWallMs);
    state.counters["bare_MB"] = Median(bareMb);
    state.counters["triangle_MB"] = Median(triangleMb);
    state.counters["demo_MB"] = Median(demoMb);
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace

// Rendering figures: laying out a label in-process; the demo scene's frame time and the start-up
// to the first presented frame, measured by running engine-demo in a virtual X display (Mesa's
// software renderer) next to its bare-window mode.
#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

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

std::string DemoPath() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "engine-demo").string();
}

// Runs a shell command, answering its standard output, or nothing on failure.
bool RunCapture(const std::string& command, std::string& output) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return false;
    std::array<char, 256> buffer;
    output.clear();
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    return ::pclose(pipe) == 0;
}

// One display for all runs, so X server start-up is not counted.
class VirtualDisplay {
public:
    VirtualDisplay() {
        if (std::getenv("DISPLAY")) {
            _ok = true;
            return;
        }
        _display = fmt::format(":{}", 90 + ::getpid() % 100);
        const std::string command = "Xvfb " + _display + " -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 & echo $!";
        std::string pid;
        if (RunCapture(command, pid)) _pid = std::stoi(pid);
        ::usleep(500000);
        ::setenv("DISPLAY", _display.c_str(), 1);
        _ok = _pid > 0;
    }
    ~VirtualDisplay() {
        if (_pid > 0) std::system(("kill " + std::to_string(_pid)).c_str());
    }
    bool Ok() const { return _ok; }

private:
    std::string _display;
    int _pid = 0;
    bool _ok = false;
};

VirtualDisplay& Display() {
    static VirtualDisplay display;
    return display;
}

void BM_DemoSceneFrame1280x720(benchmark::State& state) {
    if (!Display().Ok()) return state.SkipWithError("no X display and no Xvfb");
    std::string out;
    double mean = 0.0;
    for (auto _ : state) {
        if (!RunCapture(DemoPath() + " --measure --frames 300 --width 1280 --height 720", out))
            return state.SkipWithError("engine-demo failed");
        const auto at = out.find("frame_ms_mean ");
        if (at == std::string::npos) return state.SkipWithError("no figures from engine-demo");
        mean = std::stod(out.substr(at + 14));
        state.SetIterationTime(mean / 1000.0);
    }
    state.counters["frame_ms"] = mean;
}
BENCHMARK(BM_DemoSceneFrame1280x720)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void StartupOf(benchmark::State& state, const std::string& arguments) {
    if (!Display().Ok()) return state.SkipWithError("no X display and no Xvfb");
    std::string out;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!RunCapture(DemoPath() + " " + arguments, out)) return state.SkipWithError("engine-demo failed");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_StartupToFirstFrame_Demo(benchmark::State& state) { StartupOf(state, "--frames 1"); }
void BM_StartupToFirstFrame_BareWindow(benchmark::State& state) { StartupOf(state, "--bare"); }
BENCHMARK(BM_StartupToFirstFrame_BareWindow)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupToFirstFrame_Demo)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

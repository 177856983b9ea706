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

struct Launch {
    double FirstPresentMs = 0.0; // from the launch to the first frame handed to the window system
    double WallMs = 0.0;         // the whole process, exit included
};

// Runs engine-demo with --startup-report; false when it fails or reports nothing.
bool LaunchDemo(const std::string& arguments, Launch& launch) {
    std::string out;
    const auto start = std::chrono::steady_clock::now();
    if (!RunCapture(DemoPath() + " --startup-report " + arguments, out)) return false;
    const auto end = std::chrono::steady_clock::now();
    const auto at = out.find("first_present_ns ");
    if (at == std::string::npos) return false;
    const long long presented = std::stoll(out.substr(at + 17));
    const long long launched = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
    launch.FirstPresentMs = static_cast<double>(presented - launched) / 1e6;
    launch.WallMs = std::chrono::duration<double, std::milli>(end - start).count();
    return true;
}

// The demo and the bare window launched in turns, so both see the same machine load. The
// iteration time is the demo's launch to first present; the counters give both programs' means
// and the ratio of the two.
void BM_StartupToFirstFrame(benchmark::State& state) {
    if (!Display().Ok()) return state.SkipWithError("no X display and no Xvfb");
    double demo = 0.0, bare = 0.0, demoWall = 0.0, bareWall = 0.0;
    for (auto _ : state) {
        Launch b, d;
        if (!LaunchDemo("--bare", b) || !LaunchDemo("--frames 1", d)) return state.SkipWithError("engine-demo failed");
        state.SetIterationTime(d.FirstPresentMs / 1000.0);
        demo += d.FirstPresentMs;
        bare += b.FirstPresentMs;
        demoWall += d.WallMs;
        bareWall += b.WallMs;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["demo_ms"] = demo / n;
    state.counters["bare_ms"] = bare / n;
    state.counters["ratio"] = demo / bare;
    state.counters["demo_wall_ms"] = demoWall / n;
    state.counters["bare_wall_ms"] = bareWall / n;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

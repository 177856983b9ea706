/*
 * Turns launch options into one run of the game and an exit code. RunGame checks the options,
 * locates the data, builds a headless or a windowed platform and hands it to the game, then drives
 * the frames itself until a quit, the frame limit or the finished autoplay ends the loop. Each
 * frame goes through RunFrameOrExit, so one that throws never reaches the code after the loop. The
 * screenshot, the statistics and the verdict on the autoplay come last, while the game and its
 * renderer still exist.
 */
#include "shell/Composition/GameLauncher.h"

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/BackgroundAudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/FrameTimeStats.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/system/DataDirectoryLocator.h"
#include "engine/platform/system/ProcessMemory.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/Renderer.h"
#include "shell/Autoplay/InGameMenuControls.h"
#include "shell/Autoplay/ScreenAutoplay.h"
#include "shell/Composition/PipPathGame.h"

namespace Runtime::Composition {

namespace {

// A headless autoplay run that has not finished its levels in an hour of game time is stuck.
constexpr long long StuckAfterFrames = 60LL * 60 * 60;

double MillisecondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The lines --stats prints: readable, and each value after a fixed key for scripts.
void PrintStats(const LaunchOptions& o, const engine::SdlPlatform* window, engine::FrameTimeStats& frames, double cpuMs,
                double mainCpuMs, const engine::Renderer* renderer) {
    // A time point at its default value means nothing was presented, so a window that never showed
    // a frame prints the same line as a headless run.
    if (window && window->FirstPresentTime() != std::chrono::steady_clock::time_point{}) {
        const auto first = window->FirstPresentTime();
        // The milliseconds count from Started; the nanoseconds are the steady clock's own reading,
        // counted from its epoch.
        std::printf("stats: first_present_ms %.1f first_present_ns %lld\n", MillisecondsBetween(o.Started, first),
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(first.time_since_epoch()).count()));
    } else {
        std::printf("stats: first_present_ms none (no window)\n");
    }
    std::printf("stats: frames %zu frame_ms p50 %.2f p95 %.2f p99 %.2f max %.2f\n", frames.Count(), frames.Percentile(50),
                frames.Percentile(95), frames.Percentile(99), frames.Percentile(100));
    // Every thread's processor time (the software renderer's too), what a loaded machine hardly moves.
    if (frames.Count() > 0)
        std::printf("stats: cpu_ms_per_frame %.2f main_thread %.2f\n", cpuMs / static_cast<double>(frames.Count()),
                    mainCpuMs / static_cast<double>(frames.Count()));
    // Without a renderer this line is left out, so a script has to look for the key and not count
    // lines.
    if (renderer) {
        const engine::RenderStats& drawn = renderer->Backend().Stats();
        std::printf("stats: last_frame mesh_draws %d mesh_triangles %d outline_draws %d batch_triangles %d\n", drawn.MeshDraws,
                    drawn.MeshTriangles, drawn.OutlineDraws, drawn.BatchTriangles);
    }
    const auto kib = static_cast<long long>(engine::PeakResidentKib());
    std::printf("stats: peak_rss_kb %lld (%.1f MiB)\n", kib, static_cast<double>(kib) / 1024.0);
    std::fflush(stdout);
}

// The calling thread's processor time: the frame's own work, apart from the renderer's threads.
double MainThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // For example, 2 s and 500000000 ns give 2000 + 500 = 2500 ms. The value is a running total,
    // so only the difference between two calls on the same thread measures a piece of work.
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

} // namespace

void RunFrameOrExit(engine::Application& app) {
    try {
        app.RunFrame();
    } catch (const std::exception& error) {
        // Written without allocating: the error may be a failed allocation.
        std::fputs("pippath: ", stderr);
        std::fputs(error.what(), stderr);
        std::fputs("\n", stderr);
        std::fflush(stderr);
        // Runs no destructors and no atexit handlers, and need not write out buffered streams,
        // hence the flush before it.
        std::_Exit(1);
    } catch (...) {
        std::fputs("pippath: an unknown error ended the frame\n", stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

int RunGame(const LaunchOptions& o) {
    if (o.Headless && !o.Screenshot.empty()) {
        engine::Log::Error("pippath: --screenshot needs a window (drop --headless)");
        return 2;
    }
    // Levels is -1 by default, so 0 or more shows that a number was asked for.
    if ((o.Levels >= 0 || o.WrongMove) && !o.Autoplay) {
        engine::Log::Error("pippath: --levels and --wrong-move need --autoplay");
        return 2;
    }
    // Null when the variable is not set; it is passed on below as an empty string, since a null
    // pointer is no valid text.
    const char* environment = std::getenv("PIPPATH_ASSETS");
    const engine::DataDirectoryResult assets = engine::LocateDataDirectory({.Name = "pippath",
                                                                            .Marker = "config/GameConfig.json",
                                                                            .Option = o.Assets,
                                                                            .Environment = environment ? environment : "",
                                                                            .ExecutableDirectory = engine::ExecutableDirectory(),
                                                                            .BuildDirectory = o.BuildDirectory,
                                                                            .BuildData = o.BuildAssets});
    if (!assets.Found()) {
        engine::Log::Error("pippath: " + assets.Error);
        return 2;
    }
    std::unique_ptr<engine::IPlatform> platform;
    // Does not own the platform. It stays null in a headless run, which is how PrintStats tells
    // that there was no window.
    const engine::SdlPlatform* window = nullptr;
    PipPathGameDesc desc;
    desc.AssetsDirectory = assets.Directory;
    desc.DataDirectory = o.DataDirectory;
    desc.Seed = o.Seed;
    if (o.Headless) {
        platform = std::make_unique<engine::HeadlessPlatform>(
            engine::HeadlessPlatformDesc{.FrameSeconds = 1.0 / 60.0, .DrawableSize = {o.Width, o.Height}});
    } else {
        // A picture is taken at a fixed frame time, unpaced, so the same options give the same
        // picture. No multisampling: on a software GL it costs about 30 MB at 1280 x 720 (the
        // tiles' edges are soft enough without it).
        const bool picture = !o.Screenshot.empty();
        // The font bakes (~15-20 ms, no GL) while SDL opens the window and its context.
        desc.FontLoad = std::async(std::launch::async, [path = desc.FontPath.string()] { return engine::Font::Load(path); });
        auto sdl = std::make_unique<engine::SdlPlatform>(engine::WindowDesc{.Width = o.Width,
                                                                            .Height = o.Height,
                                                                            .Title = "Pip Path",
                                                                            .VSync = !picture,
                                                                            .FrameCap = picture ? 0 : 60,
                                                                            .Fullscreen = o.Fullscreen,
                                                                            .Samples = 0,
                                                                            .FixedFrameSeconds = picture ? 1.0 / 60.0 : 0.0,
                                                                            .AppId = "org.pippath.PipPath"});
        // Comes after the window, which supplies the GL dialect, and before sdl is moved away.
        desc.RenderBackend = std::make_unique<engine::GlRenderBackend>(sdl->Dialect());
        // The device opens on a worker while the window shows its first frames; a machine
        // without a sound device still plays, silently (the backend logs why).
        desc.AudioBackend = std::make_unique<engine::BackgroundAudioBackend>(
            [] { return std::make_unique<engine::MixerAudioBackend>(); });
        // Taken before the move, which leaves sdl null.
        window = sdl.get();
        platform = std::move(sdl);
    }
    PipPathGame game(std::move(platform), std::move(desc));

    // Declared after game so that it is destroyed first: its destructor removes a frame handler
    // from the game's application, and its lambda refers to game.
    std::unique_ptr<Autoplay::ScreenAutoplay> player;
    if (o.Autoplay)
        player = std::make_unique<Autoplay::ScreenAutoplay>(
            game, [&game](Autoplay::EMenuControl control) { return Autoplay::FindInGameMenuControl(game, control); },
            Autoplay::AutoplayDesc{
                .Levels = o.Levels, .MenuDelaySeconds = o.Headless ? 0.5f : 1.2f, .OneWrongMove = o.WrongMove});

    engine::Application& app = game.App();
    long long frames = 0;
    // An explicit frame count wins, and 0 runs no frame at all. Otherwise a headless run with a
    // level goal gets 60 * 60 * 60 = 216000 frames, which at 1/60 s each is 3600 s of game time.
    // Other runs get -1, no limit.
    const long long limit = o.Frames >= 0 ? o.Frames : (o.Headless && o.Levels >= 0 ? StuckAfterFrames : -1);
    engine::FrameTimeStats frameTimes;
    double cpuMs = 0.0, mainCpuMs = 0.0;
    while (!app.QuitRequested() && (limit < 0 || frames < limit)) {
        const auto frameStart = std::chrono::steady_clock::now();
        // Counts the processor time of the whole process, so with busy worker threads a frame can
        // cost more of it than its wall time.
        const std::clock_t cpuStart = std::clock();
        const double mainStart = MainThreadCpuMs();
        RunFrameOrExit(app);
        // Here frames is still the index of the frame just run: StatsFrom = 60 leaves out frames 0
        // to 59. The processor sums share this test because PrintStats divides them by the number
        // of frame times.
        if (o.Stats && frames >= o.StatsFrom) {
            frameTimes.Add(MillisecondsBetween(frameStart, std::chrono::steady_clock::now()));
            cpuMs += 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
            mainCpuMs += MainThreadCpuMs() - mainStart;
        }
        ++frames;
        // Tested after the frame has been counted, so with Levels = 0, where Done is true from the
        // start, one frame still runs.
        if (player && player->Done()) break;
    }
    engine::Log::Info(fmt::format("pippath: {} frames", frames));

    int code = 0;
    if (!o.Screenshot.empty()) {
        engine::Renderer* renderer = game.GetRenderer();
        // With no frame run there is no picture to save, which counts as a failure. The function
        // goes on, so the statistics are still printed.
        if (!renderer || frames == 0 || !renderer->SaveScreenshot(o.Screenshot)) {
            engine::Log::Error("pippath: cannot write the screenshot " + o.Screenshot);
            code = 1;
        }
    }
    if (o.Stats) PrintStats(o, window, frameTimes, cpuMs, mainCpuMs, game.GetRenderer());
    // Reached when a quit or the frame limit came before the last level; even an ordinary quit
    // then gives exit code 1.
    if (player && o.Levels >= 0 && !player->Done()) {
        engine::Log::Error(fmt::format("pippath: stopped after {} of {} levels", player->CompletedLevels(), o.Levels));
        code = 1;
    }
    return code;
}

} // namespace Runtime::Composition

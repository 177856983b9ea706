// engine-demo: what the engine draws. A lit scene, a world-space label, a spark burst and an
// overlay; optionally a screenshot of the last frame, frame-time figures or when the first frame
// was presented (the start-up benchmark compares that with a bare window, bench/reference/).
#include "DemoScene.h"
#include "DemoUi.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/sdl/EngineStages.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/system/ProcessMemory.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"

#include <CLI/CLI.hpp>
#include <GL/gl.h>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <future>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// The initial values are what a plain run uses; the command line overwrites only the options it
// names.
struct Options {
    std::string Screenshot;
    // Zero means no limit; Run passes it on as -1.
    int Frames = 0;
    bool Headless = false;
    bool Measure = false;
    bool Probes = false;
    bool StartupReport = false;
    int Width = 1280;
    int Height = 720;
    int Samples = 0; // multisampling doubles the frame time on a software renderer
    std::string Font = PIPPATH_FONT;
    std::string Clip;
};


// Sets up platform, audio, scene and renderer, runs the frames, then prints the figures asked for.
// Answers 0, or 1 if the screenshot could not be written; other failures leave as exceptions. The
// order of the locals matters, as they are destroyed in reverse: the renderer goes before the font
// and the backend it was given, and the backend before the application that owns the window.
int Run(const Options& o) {
    using namespace engine;
    // The font needs no GL: it is baked on a worker while the window and the context open.
    auto fontLoad = std::async(std::launch::async, [&] { return Font::Load(o.Font); });

    // Screenshots and measurements step a fixed 1/60 s so their pictures repeat exactly.
    const bool fixedStep = !o.Screenshot.empty() || o.Measure;
    std::unique_ptr<IPlatform> platform;
    // Borrowed, and null in a headless run, so the later tests of it also decide whether there is
    // a GL context and a presented frame.
    SdlPlatform* window = nullptr;
    std::unique_ptr<IAudioBackend> audioBackend;
    if (o.Headless) {
        platform = std::make_unique<HeadlessPlatform>(HeadlessPlatformDesc{.DrawableSize = {o.Width, o.Height}});
        audioBackend = std::make_unique<NullAudioBackend>();
    } else {
        // Any run with a frame limit, a screenshot or a measurement goes as fast as it can. This
        // is wider than fixedStep: --frames alone drops vsync and the cap but sets no fixed step.
        const bool fast = o.Measure || !o.Screenshot.empty() || o.Frames > 0;
        auto sdl = std::make_unique<SdlPlatform>(WindowDesc{.Width = o.Width, .Height = o.Height, .Title = "Pip Path engine demo",
                                                            .VSync = !fast, .FrameCap = fast ? 0 : 60, .Samples = o.Samples,
                                                            .FixedFrameSeconds = fixedStep ? 1.0 / 60.0 : 0.0});
        // Taken before the move; handing over the unique_ptr does not move the platform object, so
        // the pointer stays good.
        window = sdl.get();
        // A desktop audio backend is created only when there is a clip to play.
        audioBackend = o.Clip.empty() ? std::make_unique<NullAudioBackend>() : AudioDevice::CreateDesktopBackend();
        platform = std::move(sdl);
    }
    Application app(std::move(platform));
    // Made after the platform so that it goes first: its GL objects need the live context.
    std::unique_ptr<IRenderBackend> backend;
    if (window) backend = std::make_unique<GlRenderBackend>(window->Dialect());
    else backend = std::make_unique<NullRenderBackend>();
    // Waits for the worker and rethrows what it threw, so a font that fails to load ends up in
    // main's handler. If something above throws first, the future's destructor still waits for the
    // worker, which reads o by reference.
    const auto font = fontLoad.get();
    AudioDevice audio(std::move(audioBackend), PIPPATH_ASSETS_DIR);
    if (window) window->SetSuspendListener([&](bool suspended) { audio.SetSuspended(suspended); });
    AudioSource effects(audio);
    if (!o.Clip.empty()) effects.PlayOneShot(audio.LoadClip(o.Clip));

    Scene& scene = app.Scenes().CreateScene("Demo");
    const demo::DemoObjects objects = demo::BuildDemoScene(scene);
    Renderer renderer(app.Scenes(), *backend, *font);
    demo::DemoOverlay overlay(*font);
    renderer.AddUiSource(overlay);
    demo::DemoUi ui(app, scene, renderer);

    app.AddFrameHandler(EFrameStage::Input, [&] {
        const Input& input = app.GetInput();
        // This looks at the raw input and not at the UI, so a press on the Fill button starts a
        // burst as well.
        if (input.GetNavigationDown(ENavigation::Submit) || input.GetMouseButtonDown(0)) objects.Sparks->Play();
        if (input.GetNavigationDown(ENavigation::Cancel)) app.Quit();
    });
    // Attached before the Render handler below is added, as that one needs the frame to be drawn
    // already.
    AttachRenderer(app, renderer);
    AttachAudio(app, audio);
    bool screenshotFailed = false;
    std::vector<double> frameMs;
    auto frameStart = std::chrono::steady_clock::now();
    app.AddFrameHandler(EFrameStage::Render, [&] {
        // The picture is taken in the frame whose number equals the limit, so a screenshot needs a
        // positive --frames.
        if (o.Frames > 0 && app.GetTime().FrameCount() == o.Frames && !o.Screenshot.empty())
            screenshotFailed = !renderer.SaveScreenshot(o.Screenshot);
        if (o.Measure) {
            // Count the drawing the software renderer finishes, not just what was queued.
            if (window) glFinish();
            const auto now = std::chrono::steady_clock::now();
            // A sample is the time from one run of this handler to the next, so it covers the
            // whole frame and not just the drawing. The first one counts from the set-up above.
            frameMs.push_back(std::chrono::duration<double, std::milli>(now - frameStart).count());
            frameStart = now;
        }
    });
    app.Run(o.Frames > 0 ? o.Frames : -1);
    // A failed screenshot ends the run before any figures are printed.
    if (screenshotFailed) return 1;

    const glm::ivec2 size = app.Platform().DrawableSize();
    if (o.Probes) {
        for (const auto& probe : objects.Probes) {
            // The points are projected after the last frame, with the camera as it stands then,
            // and cut to whole pixels.
            const glm::vec3 p = objects.SceneCamera->WorldToScreenPoint(probe.World);
            std::printf("probe %s %d %d\n", probe.Name.c_str(), static_cast<int>(p.x), static_cast<int>(p.y));
        }
        const Rect bar = demo::DemoOverlay::BarRect(size);
        // At 1280 x 720 this prints "bar 40 576 440 602 0.60".
        std::printf("bar %d %d %d %d %.2f\n", static_cast<int>(bar.Min.x), static_cast<int>(bar.Min.y),
                    static_cast<int>(bar.Max.x), static_cast<int>(bar.Max.y), demo::DemoOverlay::BarFill);
    }
    // Ten samples or fewer print nothing, which also keeps the mean and the median away from an
    // empty list.
    if (o.Measure && frameMs.size() > 10) {
        // The first frames upload meshes and textures: leave them out.
        std::vector<double> steady(frameMs.begin() + 10, frameMs.end());
        std::sort(steady.begin(), steady.end());
        const double mean = std::accumulate(steady.begin(), steady.end(), 0.0) / static_cast<double>(steady.size());
        // With 100 samples 90 remain and the median is element 45, the upper of the two middle
        // ones; the list has to be sorted for this.
        std::printf("frame_ms_mean %.3f\nframe_ms_median %.3f\n", mean, steady[steady.size() / 2]);
    }
    // A headless run has no window to ask, so it prints neither line.
    if (o.StartupReport && window) {
        const auto presented = window->FirstPresentTime().time_since_epoch();
        std::printf("first_present_ns %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(presented).count()));
        std::printf("peak_rss_kb %lld\n", static_cast<long long>(engine::PeakResidentKib()));
    }
    // Output to a pipe or a file is buffered in full; flushing here gets the lines out before the
    // window, audio and GL objects are torn down.
    std::fflush(stdout);
    return 0;
}

} // namespace

// Parsing writes straight into the options. A bad value or --help returns from within the parse
// macro, before any window or device is opened. Exceptions from Run are logged and become exit
// code 1.
int main(int argc, char** argv) {
    Options o;
    CLI::App app{"Pip Path engine demo"};
    app.add_option("--screenshot", o.Screenshot, "Write the last frame to this PNG file");
    app.add_option("--frames", o.Frames, "Run this many frames, then quit (default: until closed)");
    app.add_flag("--headless", o.Headless, "No window: the null renderer and audio");
    app.add_flag("--measure", o.Measure, "Print frame-time figures (no vsync, no frame cap)");
    app.add_flag("--probes", o.Probes, "Print where known objects appear on screen");
    app.add_flag("--startup-report", o.StartupReport, "Print when the first frame was presented (steady clock, ns)");
    app.add_option("--width", o.Width, "Window width")->check(CLI::Range(64, 8192));
    app.add_option("--height", o.Height, "Window height")->check(CLI::Range(64, 8192));
    app.add_option("--samples", o.Samples, "Multisample anti-aliasing samples")->check(CLI::Range(0, 16));
    app.add_option("--font", o.Font, "TrueType font file");
    app.add_option("--clip", o.Clip, "Play this audio clip (resource path under assets/) at start");
    CLI11_PARSE(app, argc, argv);
    try {
        return Run(o);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
}

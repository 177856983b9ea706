// engine-demo: what the engine draws. A lit scene, a world-space label, a spark burst and an
// overlay; optionally a screenshot of the last frame, frame-time figures, or the bare window
// used as the start-up reference.
#include "BareWindow.h"
#include "DemoScene.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/sdl/SdlPlatform.h"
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
#include <memory>
#include <numeric>
#include <vector>

namespace {

struct Options {
    std::string Screenshot;
    int Frames = 0;
    bool Headless = false;
    bool Bare = false;
    bool Measure = false;
    bool Probes = false;
    int Width = 1280;
    int Height = 720;
    int Samples = 4;
    std::string Font = PIPPATH_FONT;
    std::string Clip;
};


int Run(const Options& o) {
    using namespace engine;
    const auto font = Font::Load(o.Font);

    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<IRenderBackend> backend;
    std::unique_ptr<IAudioBackend> audioBackend;
    if (o.Headless) {
        backend = std::make_unique<NullRenderBackend>();
        audioBackend = std::make_unique<NullAudioBackend>();
    } else {
        const bool fast = o.Measure || !o.Screenshot.empty() || o.Frames > 0;
        platform = std::make_unique<SdlPlatform>(WindowDesc{.Width = o.Width, .Height = o.Height, .Title = "Pip Path engine demo",
                                                            .VSync = !fast, .FrameCap = fast ? 0 : 60, .Samples = o.Samples});
        backend = std::make_unique<GlRenderBackend>(platform->Dialect());
        audioBackend = o.Clip.empty() ? std::make_unique<NullAudioBackend>() : AudioDevice::CreateDesktopBackend();
    }
    AudioDevice audio(std::move(audioBackend), PIPPATH_ASSETS_DIR);
    if (platform) platform->SetSuspendListener([&](bool suspended) { audio.SetSuspended(suspended); });
    AudioSource effects(audio);
    if (!o.Clip.empty()) effects.PlayOneShot(audio.LoadClip(o.Clip));

    SceneManager scenes;
    Scene& scene = scenes.CreateScene("Demo");
    const demo::DemoObjects objects = demo::BuildDemoScene(scene);
    Renderer renderer(scenes, *backend, *font);
    demo::DemoOverlay overlay(*font);
    renderer.AddUiSource(overlay);

    Input input;
    // Screenshots and measurements step a fixed 1/60 s so their pictures repeat exactly.
    const bool fixedStep = o.Headless || !o.Screenshot.empty() || o.Measure;
    std::vector<double> frameMs;
    const auto size = [&] { return platform ? platform->DrawableSize() : glm::ivec2(o.Width, o.Height); };
    for (int frame = 0; o.Frames <= 0 || frame < o.Frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        input.BeginFrame();
        if (platform && !platform->PollEvents(input)) break;
        const double delta = platform ? platform->FrameDeltaSeconds() : 0.0;
        scenes.GetTime().Advance(fixedStep ? 1.0 / 60.0 : delta);
        if (platform && platform->IsSuspended()) {
            platform->WaitWhileSuspended();
            continue;
        }
        if (input.GetNavigationDown(ENavigation::Submit) || input.GetMouseButtonDown(0)) objects.Sparks->Play();
        if (input.GetNavigationDown(ENavigation::Cancel)) break;
        scenes.StartAndUpdateBehaviours();
        scenes.AdvanceAsyncOperations();
        scenes.EndOfFrame();
        audio.Update(scenes.GetTime().UnscaledDeltaTime());
        renderer.RenderFrame(size());
        const bool last = o.Frames > 0 && frame == o.Frames - 1;
        if (last && !o.Screenshot.empty() && !renderer.SaveScreenshot(o.Screenshot)) return 1;
        if (platform) platform->Present();
        if (o.Measure) {
            if (!o.Headless) glFinish();
            frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    if (o.Probes)
        for (const auto& probe : objects.Probes) {
            const glm::vec3 p = objects.SceneCamera->WorldToScreenPoint(probe.World);
            std::printf("probe %s %d %d\n", probe.Name.c_str(), static_cast<int>(p.x), static_cast<int>(p.y));
        }
    if (o.Probes) {
        const Rect bar = demo::DemoOverlay::BarRect(size());
        std::printf("bar %d %d %d %d %.2f\n", static_cast<int>(bar.Min.x), static_cast<int>(bar.Min.y),
                    static_cast<int>(bar.Max.x), static_cast<int>(bar.Max.y), demo::DemoOverlay::BarFill);
    }
    if (o.Measure && frameMs.size() > 10) {
        // The first frames upload meshes and textures: leave them out.
        std::vector<double> steady(frameMs.begin() + 10, frameMs.end());
        std::sort(steady.begin(), steady.end());
        const double mean = std::accumulate(steady.begin(), steady.end(), 0.0) / static_cast<double>(steady.size());
        std::printf("frame_ms_mean %.3f\nframe_ms_median %.3f\n", mean, steady[steady.size() / 2]);
    }
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"Pip Path engine demo"};
    app.add_option("--screenshot", o.Screenshot, "Write the last frame to this PNG file");
    app.add_option("--frames", o.Frames, "Run this many frames, then quit (default: until closed)");
    app.add_flag("--headless", o.Headless, "No window: the null renderer and audio");
    app.add_flag("--bare", o.Bare, "Only open a GL window and present one frame (start-up reference)");
    app.add_flag("--measure", o.Measure, "Print frame-time figures (no vsync, no frame cap)");
    app.add_flag("--probes", o.Probes, "Print where known objects appear on screen");
    app.add_option("--width", o.Width, "Window width")->check(CLI::Range(64, 8192));
    app.add_option("--height", o.Height, "Window height")->check(CLI::Range(64, 8192));
    app.add_option("--samples", o.Samples, "Multisample anti-aliasing samples")->check(CLI::Range(0, 16));
    app.add_option("--font", o.Font, "TrueType font file");
    app.add_option("--clip", o.Clip, "Play this audio clip (resource path under assets/) at start");
    CLI11_PARSE(app, argc, argv);
    if (o.Bare) return demo::RunBareWindow(o.Width, o.Height);
    try {
        return Run(o);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
}

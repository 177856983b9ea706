// The engine demo in the browser: the desktop demo's scene and overlay on the web platform.
// A tap, click or Enter bursts the sparks. It counts the page's visits in the persistent
// directory. The page can read Module.demoStats (frames drawn, taps seen, drawing-buffer size,
// visits, storage state, the last frame's work) to check what the program saw.
#include "DemoScene.h"
#include "DemoUi.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/html5/browser/BrowserLog.h"
#include "engine/platform/html5/browser/WebAudioBackend.h"
#include "engine/platform/html5/browser/WebMainLoop.h"
#include "engine/platform/html5/browser/WebPlatform.h"
#include "engine/platform/html5/browser/WebStorage.h"
#include "engine/platform/sdl/EngineStages.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Renderer.h"

#include <emscripten/emscripten.h>
#include <exception>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Everything the frames use; destroyed by the loop, members in reverse order.
struct DemoProgram {
    // Declared first so that it outlives the app, whose frame handlers refer to it.
    std::unique_ptr<engine::WebStorage> Storage;
    std::unique_ptr<engine::Font> UiFont;
    // Not owned: App holds the platform, so this is valid only while App lives.
    engine::WebPlatform* Platform = nullptr;
    std::unique_ptr<engine::Application> App;
    std::unique_ptr<engine::GlRenderBackend> Backend;
    std::unique_ptr<engine::AudioDevice> Audio;
    std::unique_ptr<engine::Renderer> Draw;
    std::unique_ptr<demo::DemoOverlay> Overlay;
    std::unique_ptr<demo::DemoUi> Ui;
    demo::DemoObjects Objects;
    int Taps = 0;
    int Visits = 0;
};

// Reads the visit count kept in the persistent directory and writes it back one higher.
int CountVisit() {
    const std::string path = std::string(engine::WebStorage::Directory) + "/demo-visits.txt";
    int visits = 0;
    // A missing file leaves 0, and text that is not a number also reads as 0. The stream closes
    // with this statement, before the file is opened again for writing.
    if (std::ifstream in(path); in) in >> visits;
    if (visits < 0) visits = 0;
    // Raises the count before writing it: a file holding 41 becomes 42, and 42 is returned. The
    // temporary stream closes at the end of the statement.
    std::ofstream(path) << ++visits << "\n";
    return visits;
}

// Flags cross as ints and become booleans here. Each call makes a new object, so a page that kept
// the old one still holds the earlier frame's values.
EM_JS(void, pippath_demo_publish, (double frames, int taps, int width, int height, int visits, int persistent, int flushing,
                                   int failures, double workMs), {
    Module.demoStats = { frames: frames, taps: taps, width: width, height: height, visits: visits, persistent: persistent !== 0,
                         flushing: flushing !== 0, flushFailures: failures, workMs: workMs };
});

// The page's hook is optional. The text is copied into a JavaScript string during the call, so the
// C++ pointer need not outlive it.
EM_JS(void, pippath_demo_fatal, (const char* text), {
    if (Module.onFatalError) Module.onFatalError(UTF8ToString(text));
});

void Publish(const DemoProgram& p) {
    const glm::ivec2 size = p.Platform->DrawableSize();
    const auto& queue = p.Storage->Queue();
    pippath_demo_publish(static_cast<double>(p.Platform->PresentCount()), p.Taps, size.x, size.y, p.Visits, p.Storage->Persistent() ? 1 : 0,
                         queue.Running() || queue.Pending() ? 1 : 0, queue.Failures(), p.Platform->LastFrameWorkMs());
}

void Start() {
    using namespace engine;
    // The handlers below capture a plain reference: a shared pointer held by a handler inside App
    // would keep alive the program that owns App. The loop receives the owning pointer on the last
    // line, which keeps p valid after Start returns.
    auto program = std::make_shared<DemoProgram>();
    DemoProgram& p = *program;
    p.Storage = std::make_unique<WebStorage>();
    // Comes after the storage is made, since the count lives in its directory.
    p.Visits = CountVisit();
    p.UiFont = Font::Load(PIPPATH_FONT);
    auto platform = std::make_unique<WebPlatform>();
    p.Platform = platform.get();
    p.App = std::make_unique<Application>(std::move(platform));
    p.Backend = std::make_unique<GlRenderBackend>(p.Platform->Dialect());
    p.Audio = std::make_unique<AudioDevice>(CreateBrowserAudioBackend(), PIPPATH_ASSETS_DIR);
    p.Platform->AddSuspendListener([&p](bool suspended) { p.Audio->SetSuspended(suspended); });

    Scene& scene = p.App->Scenes().CreateScene("Demo");
    p.Objects = demo::BuildDemoScene(scene);
    p.Draw = std::make_unique<Renderer>(p.App->Scenes(), *p.Backend, *p.UiFont);
    p.Overlay = std::make_unique<demo::DemoOverlay>(*p.UiFont);
    p.Draw->AddUiSource(*p.Overlay);
    p.Ui = std::make_unique<demo::DemoUi>(*p.App, scene, *p.Draw);

    p.App->AddFrameHandler(EFrameStage::Input, [&p] {
        const Input& input = p.App->GetInput();
        int taps = input.GetMouseButtonDown(0) ? 1 : 0;
        // A touch counts only in the frame it began, so a held finger adds one tap. Two fingers
        // landing together add two, yet the sparks play once; Submit plays them without adding a
        // tap.
        for (const Touch& touch : input.Touches()) taps += touch.Phase == Touch::EPhase::Began ? 1 : 0;
        p.Taps += taps;
        if (taps > 0 || input.GetNavigationDown(ENavigation::Submit)) p.Objects.Sparks->Play();
    });
    AttachRenderer(*p.App, *p.Draw);
    AttachAudio(*p.App, *p.Audio);
    AttachWebStorage(*p.App, *p.Platform, *p.Storage);
    p.App->AddFrameHandler(EFrameStage::Render, [&p] { Publish(p); });
    RunOnAnimationFrames(*p.App, *p.Platform, program);
}

} // namespace

int main() {
    // Set first so that an error thrown by Start already reaches the browser console.
    engine::UseBrowserConsoleLog();
    try {
        Start();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        pippath_demo_fatal(e.what());
        return 1;
    }
    return 0;
}

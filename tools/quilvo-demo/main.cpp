// quilvo-demo: the window framework on screen. A main menu, a settings window (a toggle group,
// a slider) and an "about" pop-up, driven by mouse, keyboard or pad; optionally a screenshot of
// a given frame.
#include "DemoScreens.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBusInstaller.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/sdl/EngineStages.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Font.h"
#include "engine/render/GlRenderBackend.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderLink.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "quilvo/CustomGraphicRaycaster.h"
#include "quilvo/QuilvoInstaller.h"
#include "quilvo/Signals/SignalExtensions.h"

#include <CLI/CLI.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

// Turns the command line into one run of the demo. main fills an Options, and Run builds from it a
// platform with its render backend, an Application with one canvas, and a container whose signal
// bus opens the windows. After that the work happens in frame handlers: scripted keys enter the
// input, the event system processes them, and the canvas is synced, drawn and perhaps captured.
// Those handlers refer to Run's locals, so frames must run only while Run is active.
struct Options {
    std::string Screenshot;
    // Zero or less means no limit: Run passes -1 to the application, and no screenshot is taken.
    int Frames = 0;
    bool Headless = false;
    int Width = 1280;
    int Height = 720;
    // Windows opened at start after the main menu, by name ("Settings,About").
    std::string Open;
    std::string Font = PIPPATH_FONT;
    // Navigation keys pressed one every few frames from the start ("up,submit,down,right").
    std::string Keys;
};

// Matches each comma-separated piece exactly, so case and spaces count: "up, down" fails on "
// down". Empty pieces are skipped, so "up,,down" gives two keys. An unknown name throws, which
// ends the run before the first frame.
std::vector<engine::ENavigation> ParseKeys(const std::string& text) {
    using engine::ENavigation;
    std::vector<ENavigation> keys;
    std::stringstream list(text);
    for (std::string key; std::getline(list, key, ',');) {
        if (key == "up") keys.push_back(ENavigation::Up);
        else if (key == "down") keys.push_back(ENavigation::Down);
        else if (key == "left") keys.push_back(ENavigation::Left);
        else if (key == "right") keys.push_back(ENavigation::Right);
        else if (key == "submit") keys.push_back(ENavigation::Submit);
        else if (key == "cancel") keys.push_back(ENavigation::Cancel);
        else if (!key.empty()) throw std::invalid_argument("--keys: unknown key " + key);
    }
    return keys;
}

class DemoInstaller final : public engine::di::IInstaller {
public:
    // Keeps references only, so the canvas and the actions must outlive the container; Run creates
    // both before its context.
    DemoInstaller(engine::Transform& canvas, demo::DemoActions& actions) : _canvas(canvas), _actions(actions) {}
    void InstallBindings(engine::di::Container& container) override {
        container.Bind<demo::DemoActions>().FromInstance(_actions);
        demo::BindDemoScreens(container, _canvas);
    }

private:
    engine::Transform& _canvas;
    demo::DemoActions& _actions;
};

int Run(const Options& o) {
    using namespace engine;
    const auto font = Font::Load(o.Font);
    std::unique_ptr<IPlatform> platform;
    std::unique_ptr<IRenderBackend> backend;
    if (o.Headless) {
        platform = std::make_unique<HeadlessPlatform>(HeadlessPlatformDesc{.DrawableSize = {o.Width, o.Height}});
        backend = std::make_unique<NullRenderBackend>();
    } else {
        // A screenshot run steps time by 1/60 s per frame with no vsync or frame cap, so a frame
        // number means the same demo time on a fast or slow machine: frame 120 is about 2 seconds
        // in.
        const bool fixed = !o.Screenshot.empty();
        auto sdl = std::make_unique<SdlPlatform>(WindowDesc{.Width = o.Width, .Height = o.Height, .Title = "Pip Path windows demo",
                                                            .VSync = !fixed, .FrameCap = fixed ? 0 : 60,
                                                            .FixedFrameSeconds = fixed ? 1.0 / 60.0 : 0.0});
        // Reads the dialect while sdl still owns the platform; the move on the next line leaves
        // sdl null.
        backend = std::make_unique<GlRenderBackend>(sdl->Dialect());
        platform = std::move(sdl);
    }
    const std::vector<ENavigation> keys = ParseKeys(o.Keys);
    Application app(std::move(platform));
    Scene& scene = app.Scenes().CreateScene("Windows");

    GameObject& canvasObject = scene.CreateUiObject("canvas");
    canvasObject.AddComponent<ui::Canvas>();
    auto& scaler = canvasObject.AddComponent<ui::CanvasScaler>();
    scaler.SetReferenceResolution({1280, 720});
    canvasObject.AddComponent<Quilvo::CustomGraphicRaycaster>();
    ui::EventSystem events(app.Scenes(), app.GetInput());
    // Frame 4 gives index 4 / 4 - 1 = 0, the first key, and frame 8 the second. Frames 0 to 3 give
    // -1, which the signed arithmetic lets the check reject. Past the end of the list nothing is
    // pressed.
    app.AddFrameHandler(EFrameStage::Input, [&] {
        constexpr int kFramesPerKey = 4;
        const long long frame = static_cast<long long>(app.GetTime().FrameCount());
        const long long index = frame / kFramesPerKey - 1;
        if (frame % kFramesPerKey == 0 && index >= 0 && index < static_cast<long long>(keys.size()))
            app.GetInput().PressNavigation(keys[static_cast<std::size_t>(index)]);
    });
    app.AddFrameHandler(EFrameStage::UiEvents, [&] { events.Process(); });

    // Bound by reference into the container, so it is declared before the context and outlives it.
    demo::DemoActions actions{.Quit = [&] { app.Quit(); }};
    di::Context context({.Name = "[DEMO CONTEXT]"});
    context.AddInstaller<di::SignalBusInstaller>();
    context.AddInstaller<Quilvo::QuilvoInstaller>(Quilvo::Signals::EWindowLayer::Local);
    context.AddInstaller<DemoInstaller>(canvasObject.GetTransform(), actions);
    context.Run();
    auto& bus = context.GetContainer().Resolve<di::SignalBus>();

    // Escape (or the pad's back button) on any widget goes back one window.
    const int cancel = CustomSelectables::CustomSelectable::OnCallCancel().AddListener(
        [&bus](CustomSelectables::CustomSelectable*) { Quilvo::Signals::BackWindow(bus); });

    Quilvo::Signals::OpenWindow<demo::MenuWindow>(bus);
    std::stringstream names(o.Open);
    for (std::string name; std::getline(names, name, ',');)
        if (!name.empty()) Quilvo::Signals::OpenWindow(bus, name);

    Renderer renderer(app.Scenes(), *backend, *font);
    ui::CanvasRenderLink link(app.Scenes(), renderer);
    // Registered in the order sync, renderer, capture, so that a captured frame can include the
    // canvas changes made earlier in it.
    app.AddFrameHandler(EFrameStage::Render, [&] { link.Sync(); });
    AttachRenderer(app, renderer);
    bool screenshotFailed = false;
    app.AddFrameHandler(EFrameStage::Render, [&] {
        if (o.Frames > 0 && app.GetTime().FrameCount() == o.Frames && !o.Screenshot.empty())
            screenshotFailed = !renderer.SaveScreenshot(o.Screenshot);
    });
    app.Run(o.Frames > 0 ? o.Frames : -1);
    // The cancel event is static and outlives this call, while the listener refers to the
    // context's bus, so it is removed before the context is disposed.
    CustomSelectables::CustomSelectable::OnCallCancel().RemoveListener(cancel);
    context.Dispose();
    return screenshotFailed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    CLI::App app{"Pip Path window framework demo"};
    app.add_option("--screenshot", o.Screenshot, "Write the frame given by --frames to this PNG file");
    app.add_option("--frames", o.Frames, "Run this many frames, then quit (default: until closed)");
    app.add_flag("--headless", o.Headless, "No window: the null renderer");
    app.add_option("--width", o.Width, "Window width")->check(CLI::Range(64, 8192));
    app.add_option("--height", o.Height, "Window height")->check(CLI::Range(64, 8192));
    app.add_option("--open", o.Open, "Windows to open after the main menu, by name, comma separated");
    app.add_option("--font", o.Font, "TrueType font file");
    app.add_option("--keys", o.Keys, "Navigation keys to press, one every four frames: up,down,left,right,submit,cancel");
    // On a parse error or --help this macro returns from main with CLI11's own exit code, so Run
    // is not reached.
    CLI11_PARSE(app, argc, argv);
    try {
        return Run(o);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        return 1;
    }
}

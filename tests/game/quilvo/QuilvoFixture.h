/*
 * Supplies numbered test windows whose controllers write their hook calls into one shared list,
 * and a small world to run them in. BindTestWindow registers the views and controllers of a window
 * and then the window itself in a container. WindowWorld owns the scene, canvas and context behind
 * that container, and its Run starts the context and records the signals of one layer. The hook
 * list is global to the program, so creating a WindowWorld empties it for the next test.
 */
#pragma once
// Small windows, controllers and views for the window framework's tests.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBusInstaller.h"
#include "quilvo/Abstracts/UiController.h"
#include "quilvo/Abstracts/UiElementView.h"
#include "quilvo/Abstracts/UiView.h"
#include "quilvo/Interfaces/ICheckWindowBack.h"
#include "quilvo/Interfaces/INoneBack.h"
#include "quilvo/Interfaces/INoneHidden.h"
#include "quilvo/Interfaces/IPopUp.h"
#include "quilvo/Signals/SignalActiveWindow.h"
#include "quilvo/Signals/SignalCloseWindow.h"
#include "quilvo/Signals/SignalFocusWindow.h"
#include "quilvo/UiBindExtensions.h"
#include "quilvo/WindowBase.h"
#include "quilvo/WindowsController.h"

namespace QuilvoTest {

using Quilvo::Signals::EWindowLayer;

// Every hook of every controller, in call order ("A0:show", "A0:focus", ...).
inline std::vector<std::string>& HookLog() {
    // Being a local static of an inline function, the list is the same object in every source file
    // that includes this header.
    static std::vector<std::string> log;
    return log;
}

// Counts the calls to Highlight and Reset instead of drawing, so a test can read how often each
// was made.
class NamedElement : public Quilvo::Abstracts::UiElementView {
public:
    explicit NamedElement(std::string name) : _name(std::move(name)) {}
    std::string ElementName() const override { return _name; }
    void Highlight() override { ++Highlights; }
    void Reset() override { ++Resets; }
    int Highlights = 0;
    int Resets = 0;

private:
    std::string _name;
};

// The numbers carry no behaviour; they make each view a distinct type, so that bindings made by
// type do not collide.
template <int W, int C>
class TestView : public Quilvo::Abstracts::UiView {};

template <int W, int C>
class TestController : public Quilvo::Abstracts::UiController<TestView<W, C>>, public Quilvo::Interfaces::ICheckWindowBack {
public:
    using Inject = engine::di::Args<TestView<W, C>&>;
    // Inject above lists the argument this constructor takes; change the two together.
    explicit TestController(TestView<W, C>& view) : Quilvo::Abstracts::UiController<TestView<W, C>>(view) {}
    // Reads a public flag, so a test can change the answer at any time.
    bool HasBack() const override { return AllowBack; }
    void OnShow() override { Log("show"); }
    void OnHide() override { Log("hide"); }
    void OnHasFocus(bool inFocus) override { Log(inFocus ? "focus" : "blur"); }
    // The base class depends on the template parameters, so View is found only through this.
    TestView<W, C>& GetView() { return this->View; }
    bool AllowBack = true;

private:
    // Controller 1 of window 0 writes "W0.1:show", for example.
    void Log(const char* what) { HookLog().push_back("W" + std::to_string(W) + "." + std::to_string(C) + ":" + what); }
};

struct Plain {};
// Window W ("W0", "W1", ...) with `Controllers` controllers and the given marker interfaces.
template <int W, int Count, class... Markers>
class TestWindow : public Quilvo::WindowBase, public Markers... {
public:
    const std::string& Name() const override { return _name; }
    template <int C>
    TestController<W, C>& Controller() {
        return _container->Resolve<TestController<W, C>>();
    }

protected:
    // A Count of 3 expands to 0, 1, 2, so controllers are added in ascending order.
    void AddControllers() override { Add(std::make_integer_sequence<int, Count>{}); }

private:
    template <int... C>
    void Add(std::integer_sequence<int, C...>) {
        (AddController<TestController<W, C>>(), ...);
    }
    std::string _name = "W" + std::to_string(W);
};

template <class TView>
engine::Template<TView> ViewTemplate(std::string name) {
    // The name is captured by value because the returned function outlives this call. Each call
    // makes a new child object under the given parent.
    return [name](engine::Transform* parent) -> TView& {
        engine::GameObject& object = parent->GetGameObject().CreateUiChild(name);
        return object.AddComponent<TView>();
    };
}

// W and Controllers are not deduced from TWindow, so they must match its own numbers. With W 0 and
// two controllers this binds "view00" and "view01"; too low a count would leave the window adding
// a controller that was not bound here.
template <class TWindow, int W, int Controllers>
void BindTestWindow(engine::di::Container& container, engine::Transform* canvas) {
    [&]<int... C>(std::integer_sequence<int, C...>) {
        (Quilvo::BindUiView<TestController<W, C>, TestView<W, C>>(
             container, ViewTemplate<TestView<W, C>>("view" + std::to_string(W) + std::to_string(C)), canvas),
         ...);
    }(std::make_integer_sequence<int, Controllers>{});
    Quilvo::BindWindow<TWindow>(container);
}

// A scene with a canvas and a running context holding a windows controller of one layer.
class WindowWorld {
public:
    explicit WindowWorld(EWindowLayer layer = EWindowLayer::Local)
        : Layer(layer), Canvas(Scenes.CreateScene("ui").CreateUiObject("canvas")), Project({.Name = "test"}) {
        HookLog().clear();
        engine::di::SignalBusInstaller::Install(Project.GetContainer());
    }
    // The context is disposed while the scene and canvas still exist, since members are destroyed
    // after this body.
    ~WindowWorld() { Project.Dispose(); }

    engine::di::Container& Container() { return Project.GetContainer(); }
    engine::di::SignalBus& Bus() { return Container().Resolve<engine::di::SignalBus>(); }
    Quilvo::WindowsController& Controller() { return Container().Resolve<Quilvo::WindowsController>(); }

    // Runs the context and records every notification of the layer ("active:W0", ...).
    void Run() {
        // The subscriptions follow the start of the context, so Signals leaves out what is sent
        // during it.
        Project.Run();
        Events.Add(Bus().Subscribe<Quilvo::Signals::SignalActiveWindow>(
            [this](const auto& s) { Signals.push_back("active:" + s.Window->Name()); }, Layer));
        Events.Add(Bus().Subscribe<Quilvo::Signals::SignalFocusWindow>(
            [this](const auto& s) { Signals.push_back("focus:" + s.Window->Name()); }, Layer));
        Events.Add(Bus().Subscribe<Quilvo::Signals::SignalCloseWindow>(
            [this](const auto& s) { Signals.push_back("close:" + s.Window->Name()); }, Layer));
    }

    EWindowLayer Layer;
    // Must stay declared before Canvas, whose initialiser creates a scene in it; members are
    // initialised in declaration order.
    engine::SceneManager Scenes;
    engine::GameObject& Canvas;
    engine::di::Context Project;
    engine::rx::CompositeDisposable Events;
    std::vector<std::string> Signals;
};

} // namespace QuilvoTest

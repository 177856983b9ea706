/*
 * Times opening a window on top of a window stack and stepping back from it, driven by signals on
 * a bus. Integer template parameters stamp out distinct view, controller and window types, since
 * bindings and resolves go by type. Bind registers a window's view and controller pairs and then
 * the window itself; the benchmark does all binding before it runs the context, fills the stack
 * through the bus, and times only the open and back signals.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Context.h"
#include "engine/di/SignalBusInstaller.h"
#include "quilvo/Abstracts/UiController.h"
#include "quilvo/Abstracts/UiView.h"
#include "quilvo/QuilvoInstaller.h"
#include "quilvo/Signals/SignalActiveWindow.h"
#include "quilvo/Signals/SignalCloseWindow.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "quilvo/Signals/SignalFocusWindow.h"
#include "quilvo/UiBindExtensions.h"
#include "quilvo/WindowsController.h"

namespace {
using Quilvo::Signals::EWindowLayer;

template <int W, int C>
class BenchView : public Quilvo::Abstracts::UiView {};

// The same W and C select the matching view type, so each controller is injected with its own view
// and no other.
template <int W, int C>
class BenchController : public Quilvo::Abstracts::UiController<BenchView<W, C>> {
public:
    using Inject = engine::di::Args<BenchView<W, C>&>;
    explicit BenchController(BenchView<W, C>& view) : Quilvo::Abstracts::UiController<BenchView<W, C>>(view) {}
    // Keeps a running balance: a gain followed by a loss brings Focus back to 0.
    void OnHasFocus(bool inFocus) override { Focus += inFocus ? 1 : -1; }
    int Focus = 0;
};

template <int W, int Count>
class BenchWindow : public Quilvo::WindowBase {
public:
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {
        // Expands one AddController call per index, left to right: Count = 3 adds the controllers
        // for C = 0, 1 and 2.
        [this]<int... C>(std::integer_sequence<int, C...>) {
            (AddController<BenchController<W, C>>(), ...);
        }(std::make_integer_sequence<int, Count>{});
    }

private:
    // Held as a member because Name() returns a reference; W = 5 gives "W5".
    std::string _name = "W" + std::to_string(W);
};

template <int W, int Count>
void Bind(engine::di::Container& c, engine::Transform* canvas) {
    // Uses the same index range as AddControllers, so every controller a window adds has been
    // bound with its view.
    [&]<int... C>(std::integer_sequence<int, C...>) {
        (Quilvo::BindUiView<BenchController<W, C>, BenchView<W, C>>(
             c,
             [](engine::Transform* parent) -> BenchView<W, C>& {
                 return parent->GetGameObject().CreateUiChild("view").AddComponent<BenchView<W, C>>();
             },
             canvas),
         ...);
    }(std::make_integer_sequence<int, Count>{});
    Quilvo::BindWindow<BenchWindow<W, Count>>(c);
}
} // namespace

// A stack of five windows of one controller each; each iteration opens a window of three
// controllers over it and steps back (activation, focus and close signals, with one listener of
// each and the selectable mapper on focus).
static void QuilvoOpenWindowOverFiveAndBack(benchmark::State& state) {
    engine::SceneManager scenes;
    engine::GameObject& canvas = scenes.CreateScene("ui").CreateUiObject("canvas");
    engine::di::Context context({.Name = "bench"});
    auto& c = context.GetContainer();
    engine::di::SignalBusInstaller::Install(c);
    Quilvo::QuilvoInstaller(EWindowLayer::Local).InstallBindings(c);
    engine::Transform* parent = &canvas.GetTransform();
    Bind<0, 1>(c, parent);
    Bind<1, 1>(c, parent);
    Bind<2, 1>(c, parent);
    Bind<3, 1>(c, parent);
    Bind<4, 1>(c, parent);
    Bind<5, 3>(c, parent);
    context.Run();
    auto& bus = c.Resolve<engine::di::SignalBus>();
    int notifications = 0;
    engine::rx::CompositeDisposable listeners;
    listeners.Add(bus.Subscribe<Quilvo::Signals::SignalActiveWindow>([&] { ++notifications; }, EWindowLayer::Local));
    listeners.Add(bus.Subscribe<Quilvo::Signals::SignalFocusWindow>([&] { ++notifications; }, EWindowLayer::Local));
    listeners.Add(bus.Subscribe<Quilvo::Signals::SignalCloseWindow>([&] { ++notifications; }, EWindowLayer::Local));
    // These five opens sit outside the timed loop and form the stack each iteration starts from.
    Quilvo::Signals::OpenWindow<BenchWindow<0, 1>>(bus);
    Quilvo::Signals::OpenWindow<BenchWindow<1, 1>>(bus);
    Quilvo::Signals::OpenWindow<BenchWindow<2, 1>>(bus);
    Quilvo::Signals::OpenWindow<BenchWindow<3, 1>>(bus);
    Quilvo::Signals::OpenWindow<BenchWindow<4, 1>>(bus);
    for (auto _ : state) {
        Quilvo::Signals::OpenWindow<BenchWindow<5, 3>>(bus);
        // Undoes the open above, so the stack does not grow from one iteration to the next.
        Quilvo::Signals::BackWindow(bus);
    }
    benchmark::DoNotOptimize(notifications);
    // Any other count means opens and backs did not balance, so the timing is reported as an
    // error.
    if (c.Resolve<Quilvo::WindowsController>().Windows().Count() != 5) state.SkipWithError("stack changed");
    // The listeners capture a local by reference, so they are detached before the context goes.
    listeners.Dispose();
    context.Dispose();
}
BENCHMARK(QuilvoOpenWindowOverFiveAndBack);

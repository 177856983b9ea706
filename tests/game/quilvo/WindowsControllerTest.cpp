/*
 * Tests how the windows controller keeps its stack when windows open, close, go back to the root
 * or are reset. StackWorld binds a fixed set of windows and turns short text commands into signals
 * or direct calls. Most rules are checked by a table of scenarios, each compared on the signals
 * sent, the hooks fired, the controllers' states and the resulting stack. The tests after the
 * table cover lookup by type and name, unknown windows, layers, disposal and the drawing order of
 * views. Hooks go to a log shared by all tests, so it is cleared before a part that is checked.
 */
#include <gtest/gtest.h>

#include "QuilvoFixture.h"
#include "engine/core/Log.h"
#include "quilvo/Models/UiWindowState.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "quilvo/Signals/SignalOpenRootWindow.h"

using namespace QuilvoTest;
using Quilvo::Interfaces::INoneBack;
using Quilvo::Interfaces::INoneHidden;
using Quilvo::Interfaces::IPopUp;

namespace {
using WindowA = TestWindow<0, 1>;
using WindowB = TestWindow<1, 1>;
using WindowN = TestWindow<2, 1, INoneHidden>;
using PopUp1 = TestWindow<3, 1, IPopUp>;
using PopUp2 = TestWindow<4, 1, IPopUp>;
using PopUpQ = TestWindow<5, 1, IPopUp, INoneHidden>;
using WindowM = TestWindow<6, 1, INoneBack>;
using WindowV = TestWindow<7, 1>;
using WindowTwo = TestWindow<8, 2>;

// Registered after W0 under the same name.
class NameTwinWindow : public TestWindow<9, 1> {
public:
    // Only the name is shared with W0. The type differs, so a lookup by type can still tell the
    // two apart.
    const std::string& Name() const override { return _twin; }

private:
    std::string _twin = "W0";
};

// A window world with ten windows, W0 to W9, where W8 has two controllers and the others have one.
// Commands are plain strings so that a scenario can be written as data.
class StackWorld : public WindowWorld {
public:
    explicit StackWorld(EWindowLayer layer = EWindowLayer::Local) : WindowWorld(layer) {}

    // The order of the window bindings is part of the tests: W0 comes before its name twin W9, and
    // the first one registered wins a lookup by name. Run() comes last, once everything is bound.
    void Install() {
        auto& c = Container();
        // The layer is passed in as an argument, so the same windows can be tested on either
        // layer.
        c.Bind<Quilvo::WindowsController>().AsSingle().WithArguments(Layer).NonLazy().WithExecutionOrder(-1000);
        c.Bind<Quilvo::WindowState>().AsSingle();
        Quilvo::BindUiSignals(c, Layer);
        engine::Transform* canvas = &Canvas.GetTransform();
        BindTestWindow<WindowA, 0, 1>(c, canvas);
        BindTestWindow<WindowB, 1, 1>(c, canvas);
        BindTestWindow<WindowN, 2, 1>(c, canvas);
        BindTestWindow<PopUp1, 3, 1>(c, canvas);
        BindTestWindow<PopUp2, 4, 1>(c, canvas);
        BindTestWindow<PopUpQ, 5, 1>(c, canvas);
        BindTestWindow<WindowM, 6, 1>(c, canvas);
        BindTestWindow<WindowV, 7, 1>(c, canvas);
        BindTestWindow<WindowTwo, 8, 2>(c, canvas);
        BindTestWindow<NameTwinWindow, 9, 1>(c, canvas);
        Run();
    }

    // "+W3" opens by name, "<" goes back, "root", "reset", "veto" makes W7 refuse back requests.
    void Apply(const std::string& op) {
        // Whatever is not one of the fixed commands is an open request, with its first character
        // cut off: "+W3" asks for "W3". A veto stays in force for the rest of that world's life.
        if (op == "<") Quilvo::Signals::BackWindow(Bus(), Layer);
        else if (op == "root") Bus().Fire(Quilvo::Signals::SignalOpenRootWindow{}, Layer);
        else if (op == "reset") Controller().Reset();
        else if (op == "veto") Container().Resolve<TestController<7, 0>>().AllowBack = false;
        else Quilvo::Signals::OpenWindow(Bus(), op.substr(1), Layer);
    }

    // "AF" active and focused, "A-" active only, "--" hidden, for controller 0 of window w.
    std::string StateOf(int w) {
        // The window number is a template argument of the controller type, so a number known only
        // at run time has to be mapped case by case. w must be from 0 to 7, the cases listed here.
        Quilvo::Interfaces::IUiController* controller = nullptr;
        switch (w) {
        case 0: controller = &Container().Resolve<TestController<0, 0>>(); break;
        case 1: controller = &Container().Resolve<TestController<1, 0>>(); break;
        case 2: controller = &Container().Resolve<TestController<2, 0>>(); break;
        case 3: controller = &Container().Resolve<TestController<3, 0>>(); break;
        case 4: controller = &Container().Resolve<TestController<4, 0>>(); break;
        case 5: controller = &Container().Resolve<TestController<5, 0>>(); break;
        case 6: controller = &Container().Resolve<TestController<6, 0>>(); break;
        case 7: controller = &Container().Resolve<TestController<7, 0>>(); break;
        }
        return std::string(controller->IsActive() ? "A" : "-") + (controller->InFocus() ? "F" : "-");
    }

    // Lists the stack from the top down: opening W0 and then W3 gives W3, W0.
    std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (auto* window : Controller().Windows()) names.push_back(window->Name());
        return names;
    }
};

// One row of the table. Setup brings the stack into its starting position and is not checked,
// while Signals and Hooks hold only what Action causes.
struct StackScenario {
    const char* Name;
    std::vector<std::string> Setup;
    std::vector<std::string> Action;
    // Going back reports the closed window first, then the uncovered one as active and focused. A
    // request that is refused sends nothing.
    std::vector<std::string> Signals;
    // On opening, the older windows are handled from the bottom up and the new one last. With W1
    // opened over W0 and W3, the hooks are W0 hide, W3 hide and blur, then W1 show and focus. W0
    // gets no blur because it had already lost focus to the pop-up.
    std::vector<std::string> Hooks;
    // Only the windows listed are checked.
    std::map<int, std::string> States;
    std::vector<std::string> Stack; // top first
    // The name of the last current window, which stays after the stack runs empty: closing W3 as
    // the only window leaves an empty stack and "W3" here.
    std::string Current;
    // The window that the pop-ups lie on. W3 over W0 has the base W0, and when only the pop-ups W3
    // and W4 are left after going back, the base is the lower one, W3.
    std::string Base; // "" for none
};

// GoogleTest finds this function by its name and uses it to print the parameter, so a failure
// shows the scenario's name instead of raw bytes.
void PrintTo(const StackScenario& s, std::ostream* os) { *os << s.Name; }

// The rows check these rules. A normal window hides the one below it, but an INoneHidden window
// only loses focus. A pop-up leaves the window under it visible and hides another pop-up directly
// below, unless that one is INoneHidden. A normal window over a group of pop-ups hides the whole
// group, INoneHidden or not: after W0, W5, W1 both W0 and W5 are hidden. Going back brings the
// group back as it was.
class WindowStackScenarioTest : public testing::TestWithParam<StackScenario> {};

// Root and reset work by going back one window at a time. With W0, W1 and W3 open, "root" closes
// W3, gives focus to W1, closes W1 and shows W0, so W1 has focus for a moment and its hooks are
// expected. Both stop at the first window that refuses: with W6 above W0, "root" ends on W6.
TEST_P(WindowStackScenarioTest, GivesStatesSignalsAndNames) {
    const StackScenario& s = GetParam();
    StackWorld world;
    world.Install();
    for (const auto& op : s.Setup) world.Apply(op);
    // Both logs are emptied after the setup, so the comparison below sees only the action. For
    // hooks this also removes what earlier tests left behind.
    world.Signals.clear();
    HookLog().clear();
    for (const auto& op : s.Action) world.Apply(op);

    EXPECT_EQ(world.Signals, s.Signals);
    EXPECT_EQ(HookLog(), s.Hooks);
    for (const auto& [w, state] : s.States) EXPECT_EQ(world.StateOf(w), state) << "window W" << w;
    EXPECT_EQ(world.StackNames(), s.Stack);
    // The name is optional. Before the first window opens there is none, which the table writes as
    // an empty string.
    auto& name = world.Container().Resolve<Quilvo::WindowState>().CurrentWindowName();
    EXPECT_EQ(name.value_or(""), s.Current);
    auto* base = world.Controller().BaseWindow();
    EXPECT_EQ(base ? base->Name() : "", s.Base);
}

// W0, W1 normal; W2 INoneHidden; W3, W4 pop-ups; W5 INoneHidden pop-up; W6 INoneBack; W7 vetoes.
INSTANTIATE_TEST_SUITE_P(
    Stack, WindowStackScenarioTest,
    testing::Values(
        StackScenario{"OpenOnEmpty", {}, {"+W0"}, {"active:W0", "focus:W0"}, {"W0.0:show", "W0.0:focus"},
                      {{0, "AF"}}, {"W0"}, "W0", "W0"},
        StackScenario{"PopUpOverWindow", {"+W0"}, {"+W3"}, {"active:W3", "focus:W3"}, {"W0.0:blur", "W3.0:show", "W3.0:focus"},
                      {{0, "A-"}, {3, "AF"}}, {"W3", "W0"}, "W3", "W0"},
        StackScenario{"BackFromPopUp", {"+W0", "+W3"}, {"<"}, {"close:W3", "active:W0", "focus:W0"},
                      {"W3.0:hide", "W3.0:blur", "W0.0:focus"}, {{0, "AF"}, {3, "--"}}, {"W0"}, "W0", "W0"},
        StackScenario{"WindowOverWindowHidesIt", {"+W0"}, {"+W1"}, {"active:W1", "focus:W1"},
                      {"W0.0:hide", "W0.0:blur", "W1.0:show", "W1.0:focus"}, {{0, "--"}, {1, "AF"}}, {"W1", "W0"}, "W1", "W1"},
        StackScenario{"BackToCoveredWindow", {"+W0", "+W1"}, {"<"}, {"close:W1", "active:W0", "focus:W0"},
                      {"W1.0:hide", "W1.0:blur", "W0.0:show", "W0.0:focus"}, {{0, "AF"}, {1, "--"}}, {"W0"}, "W0", "W0"},
        StackScenario{"NoneHiddenStaysVisibleUnderWindow", {"+W2"}, {"+W1"}, {"active:W1", "focus:W1"},
                      {"W2.0:blur", "W1.0:show", "W1.0:focus"}, {{2, "A-"}, {1, "AF"}}, {"W1", "W2"}, "W1", "W1"},
        StackScenario{"BackToNoneHidden", {"+W2", "+W1"}, {"<"}, {"close:W1", "active:W2", "focus:W2"},
                      {"W1.0:hide", "W1.0:blur", "W2.0:focus"}, {{2, "AF"}, {1, "--"}}, {"W2"}, "W2", "W2"},
        StackScenario{"PopUpOverPopUpHidesIt", {"+W0", "+W3"}, {"+W4"}, {"active:W4", "focus:W4"},
                      {"W3.0:hide", "W3.0:blur", "W4.0:show", "W4.0:focus"}, {{0, "A-"}, {3, "--"}, {4, "AF"}},
                      {"W4", "W3", "W0"}, "W4", "W0"},
        StackScenario{"BackToOlderPopUpLeavesBaseAlone", {"+W0", "+W3", "+W4"}, {"<"}, {"close:W4", "active:W3", "focus:W3"},
                      {"W4.0:hide", "W4.0:blur", "W3.0:show", "W3.0:focus"}, {{0, "A-"}, {3, "AF"}, {4, "--"}},
                      {"W3", "W0"}, "W3", "W0"},
        StackScenario{"NoneHiddenPopUpStaysVisible", {"+W0", "+W5"}, {"+W4"}, {"active:W4", "focus:W4"},
                      {"W5.0:blur", "W4.0:show", "W4.0:focus"}, {{0, "A-"}, {5, "A-"}, {4, "AF"}}, {"W4", "W5", "W0"}, "W4", "W0"},
        StackScenario{"BackToNoneHiddenPopUp", {"+W0", "+W5", "+W4"}, {"<"}, {"close:W4", "active:W5", "focus:W5"},
                      {"W4.0:hide", "W4.0:blur", "W5.0:focus"}, {{0, "A-"}, {5, "AF"}}, {"W5", "W0"}, "W5", "W0"},
        StackScenario{"WindowOverPopUpGroupHidesAll", {"+W0", "+W3"}, {"+W1"}, {"active:W1", "focus:W1"},
                      {"W0.0:hide", "W3.0:hide", "W3.0:blur", "W1.0:show", "W1.0:focus"}, {{0, "--"}, {3, "--"}, {1, "AF"}},
                      {"W1", "W3", "W0"}, "W1", "W1"},
        StackScenario{"WindowOverGroupIgnoresNoneHidden", {"+W0", "+W5"}, {"+W1"}, {"active:W1", "focus:W1"},
                      {"W0.0:hide", "W5.0:hide", "W5.0:blur", "W1.0:show", "W1.0:focus"}, {{0, "--"}, {5, "--"}, {1, "AF"}},
                      {"W1", "W5", "W0"}, "W1", "W1"},
        StackScenario{"BackOntoPopUpGroupReshowsAll", {"+W0", "+W3", "+W1"}, {"<"}, {"close:W1", "active:W3", "focus:W3"},
                      {"W1.0:hide", "W1.0:blur", "W0.0:show", "W3.0:show", "W3.0:focus"}, {{0, "A-"}, {3, "AF"}, {1, "--"}},
                      {"W3", "W0"}, "W3", "W0"},
        StackScenario{"NoneBackRefuses", {"+W6"}, {"<"}, {}, {}, {{6, "AF"}}, {"W6"}, "W6", "W6"},
        StackScenario{"ControllerVetoRefuses", {"+W0", "+W7", "veto"}, {"<"}, {}, {}, {{7, "AF"}, {0, "--"}}, {"W7", "W0"}, "W7", "W7"},
        StackScenario{"BackOnEmptyDoesNothing", {}, {"<"}, {}, {}, {{0, "--"}}, {}, "", ""},
        StackScenario{"OnlyPopUpBackEmptiesStack", {"+W3"}, {"<"}, {"close:W3"}, {"W3.0:hide", "W3.0:blur"}, {{3, "--"}}, {}, "W3", ""},
        StackScenario{"ReopenPushesTwice", {"+W0"}, {"+W0"}, {"active:W0", "focus:W0"},
                      {"W0.0:hide", "W0.0:blur", "W0.0:show", "W0.0:focus"}, {{0, "AF"}}, {"W0", "W0"}, "W0", "W0"},
        StackScenario{"BackRemovesOneOccurrence", {"+W0", "+W0"}, {"<"}, {"close:W0", "active:W0", "focus:W0"},
                      {"W0.0:hide", "W0.0:blur", "W0.0:show", "W0.0:focus"}, {{0, "AF"}}, {"W0"}, "W0", "W0"},
        StackScenario{"RootGoesBackToBottom", {"+W0", "+W1", "+W3"}, {"root"},
                      {"close:W3", "active:W1", "focus:W1", "close:W1", "active:W0", "focus:W0"},
                      {"W3.0:hide", "W3.0:blur", "W1.0:focus", "W1.0:hide", "W1.0:blur", "W0.0:show", "W0.0:focus"},
                      {{0, "AF"}, {1, "--"}, {3, "--"}}, {"W0"}, "W0", "W0"},
        StackScenario{"RootStopsAtRefusal", {"+W0", "+W6", "+W3"}, {"root"}, {"close:W3", "active:W6", "focus:W6"},
                      {"W3.0:hide", "W3.0:blur", "W6.0:focus"}, {{0, "--"}, {6, "AF"}, {3, "--"}}, {"W6", "W0"}, "W6", "W6"},
        StackScenario{"ResetEmptiesStack", {"+W0", "+W1"}, {"reset"},
                      {"close:W1", "active:W0", "focus:W0", "close:W0"},
                      {"W1.0:hide", "W1.0:blur", "W0.0:show", "W0.0:focus", "W0.0:hide", "W0.0:blur"},
                      {{0, "--"}, {1, "--"}}, {}, "W0", ""},
        StackScenario{"ResetStopsAtRefusal", {"+W6", "+W0"}, {"reset"}, {"close:W0", "active:W6", "focus:W6"},
                      {"W0.0:hide", "W0.0:blur", "W6.0:show", "W6.0:focus"}, {{6, "AF"}, {0, "--"}}, {"W6"}, "W6", ""},
        StackScenario{"WindowOverOnlyPopUps", {"+W3", "+W4"}, {"+W1"}, {"active:W1", "focus:W1"},
                      {"W4.0:hide", "W4.0:blur", "W1.0:show", "W1.0:focus"}, {{3, "--"}, {4, "--"}, {1, "AF"}},
                      {"W1", "W4", "W3"}, "W1", "W1"},
        StackScenario{"BackOntoOnlyPopUps", {"+W3", "+W4", "+W1"}, {"<"}, {"close:W1", "active:W4", "focus:W4"},
                      {"W1.0:hide", "W1.0:blur", "W4.0:show", "W4.0:focus"}, {{3, "--"}, {4, "AF"}, {1, "--"}},
                      {"W4", "W3"}, "W4", "W3"}),
    [](const testing::TestParamInfo<StackScenario>& info) { return std::string(info.param.Name); });

// Covers the three ways to ask for a window: by template type, by a type value and by name.
TEST(WindowsControllerTest, OpensByTypeAndByNameFirstRegisteredWins) {
    StackWorld world;
    world.Install();
    Quilvo::Signals::OpenWindow<WindowB>(world.Bus());
    EXPECT_EQ(world.StackNames(), std::vector<std::string>({"W1"}));
    Quilvo::Signals::OpenWindow(world.Bus(), Quilvo::Signals::WindowType::Of<PopUp1>());
    EXPECT_EQ(world.StackNames(), std::vector<std::string>({"W3", "W1"}));
    // W9 is also named "W0" but registered later.
    Quilvo::Signals::OpenWindow(world.Bus(), "W0");
    // Compares addresses, because both candidates have the name "W0" and the stack's names could
    // not tell them apart.
    EXPECT_EQ(world.Controller().Windows().Peek(), &world.Container().Resolve<WindowA>());
    EXPECT_FALSE((world.Container().Resolve<TestController<9, 0>>().IsActive()));
}

// A request for an unknown window is logged as an error and not thrown, and the open W0 keeps its
// place, its focus and its state.
TEST(WindowsControllerTest, UnknownWindowIsRejectedWithAnErrorAndChangesNothing) {
    // A window type that is never bound, so the request by type has nothing to find.
    struct Unbound : public TestWindow<10, 0> {};
    StackWorld world;
    world.Install();
    world.Apply("+W0");
    world.Signals.clear();
    HookLog().clear();
    // The capture starts after the setup, so the count of three covers exactly the requests below,
    // one error for each.
    engine::LogCapture log;
    Quilvo::Signals::OpenWindow(world.Bus(), "Nope");
    Quilvo::Signals::OpenWindow<Unbound>(world.Bus());
    Quilvo::Signals::OpenWindow(world.Bus(), "w0"); // names are case-sensitive
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_TRUE(log.Contains("Nope"));
    EXPECT_TRUE(log.Contains("Unbound"));
    EXPECT_TRUE(log.Contains("w0"));
    EXPECT_TRUE(world.Signals.empty());
    EXPECT_TRUE(HookLog().empty());
    EXPECT_EQ(world.StackNames(), std::vector<std::string>({"W0"}));
    EXPECT_EQ(world.StateOf(0), "AF");
}

// The controller listens on the project layer only. The first request has the right name but the
// other layer and leaves the stack empty, and the second differs only in the layer and opens W0.
TEST(WindowsControllerTest, RequestsOfAnotherLayerAreNotSeen) {
    StackWorld world(EWindowLayer::Project);
    world.Install();
    Quilvo::BindUiSignals(world.Container(), EWindowLayer::Local); // a second layer on the same bus
    Quilvo::Signals::OpenWindow(world.Bus(), "W0", EWindowLayer::Local);
    EXPECT_TRUE(world.Controller().Windows().Empty());
    Quilvo::Signals::OpenWindow(world.Bus(), "W0", EWindowLayer::Project);
    EXPECT_EQ(world.StackNames(), std::vector<std::string>({"W0"}));
}

// Both kinds of request are tried after disposal. Had the open request been heard, W1 would be on
// the stack, and had only the back request been heard, W0 would be gone.
TEST(WindowsControllerTest, DisposedControllerStopsReactingAndKeepsItsStack) {
    StackWorld world;
    world.Install();
    world.Apply("+W0");
    world.Controller().Dispose();
    engine::LogCapture log; // a request without a listener is the bus's concern
    world.Apply("+W1");
    world.Apply("<");
    EXPECT_EQ(world.StackNames(), std::vector<std::string>({"W0"}));
}

// W8 passes each of its controllers its index as the order, so they get 0 and 1. Order 0 takes the
// last place among the canvas children, which is drawn on top, and order 1 the place before it.
TEST(WindowsControllerTest, WindowHandsEachControllerItsIndexAndDrawsTheFirstOnTop) {
    StackWorld world;
    world.Install();
    world.Apply("+W0");
    world.Apply("+W2");
    world.Apply("+W8"); // two controllers over a visible INoneHidden window
    auto& first = world.Container().Resolve<TestController<8, 0>>();
    auto& second = world.Container().Resolve<TestController<8, 1>>();
    // The newest state is at the back of the list.
    EXPECT_EQ(first.States().back().Order(), 0);
    EXPECT_EQ(second.States().back().Order(), 1);
    engine::Transform& canvas = world.Canvas.GetTransform();
    const int last = canvas.ChildCount() - 1;
    EXPECT_EQ(first.GetView().GetTransform().GetSiblingIndex(), last);
    EXPECT_EQ(second.GetView().GetTransform().GetSiblingIndex(), last - 1);
    // W2 stays visible under W8 because it is INoneHidden, so its view must come before both views
    // of W8 or it would cover them.
    auto& older = world.Container().Resolve<TestController<2, 0>>();
    EXPECT_LT(older.GetView().GetTransform().GetSiblingIndex(), last - 1);
    EXPECT_TRUE(first.GetView().IsShow());
    EXPECT_TRUE(first.GetView().GetGameObject().ActiveSelf());
}

// No window is opened here. The view has been created under the canvas already, but it is inactive
// and not shown until its window opens.
TEST(WindowsControllerTest, ViewsExistHiddenFromTheStart) {
    StackWorld world;
    world.Install();
    auto& controller = world.Container().Resolve<TestController<1, 0>>();
    EXPECT_FALSE(controller.GetView().GetGameObject().ActiveSelf());
    EXPECT_FALSE(controller.GetView().IsShow());
    EXPECT_EQ(&controller.GetView().GetTransform().Parent()->GetGameObject(), &world.Canvas);
}

} // namespace

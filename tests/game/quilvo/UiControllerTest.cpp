/*
 * Tests a single controller and its view with no window around them. Each state set on the
 * controller goes on a stack, and going back takes the top one off. Applying the new top then
 * fires only the hooks for what changed. The test types write those hooks to one shared log, which
 * the tests read and empty after each step. The last test covers the view alone: its order among
 * siblings and the elements it finds.
 */
#include <gtest/gtest.h>

#include "QuilvoFixture.h"

using namespace QuilvoTest;
using Quilvo::Models::UiControllerState;

namespace {

// Declaration order matters: the canvas comes from Scenes, the view is made under the canvas, and
// the controller takes the view.
struct ControllerWorld {
    engine::SceneManager Scenes;
    engine::GameObject& Canvas = Scenes.CreateScene("ui").CreateUiObject("canvas");
    TestView<0, 0>& View = ViewTemplate<TestView<0, 0>>("view")(&Canvas.GetTransform());
    TestController<0, 0> Controller{View};
    // The hook log is shared by all tests in the program, so entries left by an earlier one are
    // dropped here. The view starts inactive, as it does before its window opens.
    ControllerWorld() {
        HookLog().clear();
        View.GetGameObject().SetActive(false);
    }
    // Pushes a state and then applies it in two steps: first the place among the siblings, then
    // visibility and focus.
    void Set(bool active, bool focus) {
        Controller.SetState(UiControllerState(active, focus, 0));
        Controller.ProcessStateOrder();
        Controller.ProcessState();
    }
    // Takes the top state off and applies what is below it with the same two steps. With nothing
    // below, the controller falls back to inactive.
    void Back() {
        Controller.Back();
        Controller.ProcessStateOrder();
        Controller.ProcessState();
    }
    // Returns the hooks since the last call and empties the log, so each check lists only the
    // hooks of its own step.
    std::vector<std::string> TakeHooks() { return std::exchange(HookLog(), {}); }
};

// The stack size goes 1, 2, 1, 0. Between active with focus and active without it only focus
// changes, so the pop-up causes a blur and no hide.
TEST(UiControllerTest, StateStackWalkThroughOpenPopUpCloseClose) {
    ControllerWorld w;
    w.Set(true, true);
    EXPECT_EQ(w.TakeHooks(), std::vector<std::string>({"W0.0:show", "W0.0:focus"}));
    EXPECT_TRUE(w.View.IsShow());
    EXPECT_EQ(w.Controller.States().size(), 1u);

    w.Set(true, false); // a pop-up over the window
    EXPECT_EQ(w.TakeHooks(), std::vector<std::string>({"W0.0:blur"}));
    EXPECT_EQ(w.Controller.States().size(), 2u);

    w.Back(); // the pop-up closes
    EXPECT_EQ(w.TakeHooks(), std::vector<std::string>({"W0.0:focus"}));
    EXPECT_EQ(w.Controller.States(), std::vector<UiControllerState>({UiControllerState(true, true, 0)}));

    w.Back(); // the window closes: default state
    EXPECT_EQ(w.TakeHooks(), std::vector<std::string>({"W0.0:hide", "W0.0:blur"}));
    EXPECT_TRUE(w.Controller.States().empty());
    EXPECT_FALSE(w.Controller.IsActive());
    EXPECT_FALSE(w.View.IsShow());
    EXPECT_FALSE(w.View.GetGameObject().ActiveSelf());

    w.Back(); // nothing left to take back
    EXPECT_TRUE(w.TakeHooks().empty());
    EXPECT_FALSE(w.Controller.IsActive());
}

// An equal state changes nothing visible and fires no hook, but it is still stacked, so it takes
// two steps back to undo both.
TEST(UiControllerTest, SameStateTwiceShowsOnceAndStacksTwice) {
    ControllerWorld w;
    w.Set(true, true);
    w.TakeHooks();
    w.Set(true, true);
    EXPECT_TRUE(w.TakeHooks().empty());
    EXPECT_EQ(w.Controller.States().size(), 2u);
}

// The canvas has two children, the view at index 0 and "later" at 1. An inactive state leaves the
// view where it is. Order counts from the end: order 0 gives the last index, 1, and order 1 gives
// index 0.
TEST(UiControllerTest, InactiveStateChangesNoOrderAndActiveOneReappliesIt) {
    ControllerWorld w;
    auto& canvas = w.Canvas;
    canvas.CreateUiChild("later");
    w.Controller.SetState(UiControllerState(false, false, 0));
    w.Controller.ProcessStateOrder();
    EXPECT_EQ(w.View.GetTransform().GetSiblingIndex(), 0);
    w.Controller.SetState(UiControllerState(true, false, 0));
    w.Controller.ProcessStateOrder();
    EXPECT_EQ(w.View.GetTransform().GetSiblingIndex(), 1);
    w.Controller.SetState(UiControllerState(true, false, 1));
    w.Controller.ProcessStateOrder();
    EXPECT_EQ(w.View.GetTransform().GetSiblingIndex(), 0);
}

// The root has no parent, so there are no siblings to sort among and SetOrder() must return
// quietly. The element search skips the inactive "b" and finds the nested "c" after its parent
// "a".
TEST(UiViewTest, OrderWithoutParentDoesNothingAndElementsSkipInactiveOnes) {
    engine::SceneManager scenes;
    auto& root = scenes.CreateScene("ui").CreateUiObject("root");
    auto& view = root.AddComponent<TestView<0, 0>>();
    view.SetOrder(0);
    EXPECT_TRUE(view.GetUiElements().empty());
    auto& shown = root.CreateUiChild("a").AddComponent<NamedElement>("a");
    auto& hidden = root.CreateUiChild("b").AddComponent<NamedElement>("b");
    hidden.GetGameObject().SetActive(false);
    auto& deep = shown.GetGameObject().CreateUiChild("c").AddComponent<NamedElement>("c");
    EXPECT_EQ(view.GetUiElements(), std::vector<Quilvo::Interfaces::IUiElement*>({&shown, &deep}));
    EXPECT_EQ(shown.Id(), shown.GetGameObject().InstanceId());
}

} // namespace

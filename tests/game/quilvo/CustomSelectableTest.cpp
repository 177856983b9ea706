/*
 * Drives buttons, toggles, sliders and toggle groups with simulated mouse moves, clicks, key
 * presses and frames, and checks the selection, events and values that result.
 * CustomSelectableTest listens to two static events of CustomSelectable and writes selection
 * changes into the same Log that Watch fills from a widget's own events, so one comparison covers
 * the order across both sources. NavigationTest runs that fixture over a table of cases, and
 * RecordingButton overrides a virtual method to expose state changes. Logs and counters are
 * cleared between steps, so an expectation covers just the step before it.
 */
#include "WidgetFixture.h"
#include "quilvo/customselectables/CustomButton.h"
#include "quilvo/customselectables/CustomSlider.h"
#include "quilvo/customselectables/CustomToggle.h"
#include "quilvo/customselectables/CustomToggleGroup.h"

using namespace CustomSelectables;
using engine::ENavigation;
using engine::ui::ENavigationMode;
using engine::ui::ESelectionState;

namespace {

class CustomSelectableTest : public QuilvoTest::WidgetFixture {
protected:
    std::vector<std::string> Log;
    int Selections = 0;
    int Navigations = 0;
    int _selectListener = 0, _navListener = 0;

    CustomSelectableTest() {
        // The event belongs to the class, not to a widget, so the returned id has to be kept for
        // the destructor to take the listener off.
        _selectListener = CustomSelectable::OnChangeSelect().AddListener([this](CustomSelectable* s) {
            ++Selections;
            Log.push_back("changed:" + s->GetGameObject().Name());
        });
        _navListener = CustomSelectable::OnCallNavigation().AddListener([this] { ++Navigations; });
    }
    ~CustomSelectableTest() override {
        // Both listeners capture this. Left registered, they would write into a destroyed fixture
        // as soon as a later test selected something.
        CustomSelectable::OnChangeSelect().RemoveListener(_selectListener);
        CustomSelectable::OnCallNavigation().RemoveListener(_navListener);
    }
    void Watch(CustomSelectable& widget) {
        // Copied into the lambdas by value, since they run long after Watch has returned.
        const std::string name = widget.GetGameObject().Name();
        widget.onEnter().AddListener([this, name] { Log.push_back(name + ":enter"); });
        widget.onSelect().AddListener([this, name] { Log.push_back(name + ":select"); });
    }
};

TEST_F(CustomSelectableTest, PointerEnterSelectsOnlyWithTheSwitchOn) {
    auto& a = Make<CustomButton>("a", {0, 0});
    auto& b = Make<CustomButton>("b", {200, 0});
    b.PointerEnterSelecting = false;
    Watch(a);
    Watch(b);
    MoveMouse({50, 50});
    EXPECT_EQ(Selected(), &a.GetGameObject());
    // The widget's own select event comes first, then the static one, and the enter event last, so
    // the selection is complete before onEnter listeners run.
    EXPECT_EQ(Log, (std::vector<std::string>{"a:select", "changed:a", "a:enter"}));
    Log.clear();
    MoveMouse({250, 50});
    // With the switch off, b is highlighted and raises its enter event, but the selection stays on
    // a and no "changed" entry appears.
    EXPECT_EQ(Selected(), &a.GetGameObject());
    EXPECT_EQ(b.CurrentSelectionState(), ESelectionState::Highlighted);
    EXPECT_EQ(Log, (std::vector<std::string>{"b:enter"}));
}

TEST_F(CustomSelectableTest, NonInteractableWidgetIgnoresSelection) {
    auto& a = Make<CustomButton>("a", {0, 0});
    Watch(a);
    a.SetInteractable(false);
    Events.SetSelectedGameObject(&a.GetGameObject());
    // Called directly as well, so the result does not depend on what the event system does before
    // it passes a selection on.
    a.OnSelect(nullptr);
    EXPECT_EQ(Selections, 0);
    EXPECT_TRUE(Log.empty());
}

// One row of the table: Mode and Forced are set on "from", Key is pressed, and Expected names the
// object selected afterwards.
struct NavigationCase {
    const char* Name;
    ENavigationMode Mode;
    Direction Forced;
    bool ExplicitTargetInteractable;
    ENavigation Key;
    const char* Expected; // "" for nothing selected anew
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NavigationCase. Failures then show the case name instead of the struct's bytes.
void PrintTo(const NavigationCase& c, std::ostream* os) { *os << c.Name; }

class NavigationTest : public CustomSelectableTest, public ::testing::WithParamInterface<NavigationCase> {};

// "from" in the middle, "up" above it, "right" to its right, "far" further right.
TEST_P(NavigationTest, MovesThroughTheEventSystem) {
    const NavigationCase& c = GetParam();
    auto& from = Make<CustomButton>("from", {400, 400});
    Make<CustomButton>("up", {400, 700});
    Make<CustomButton>("right", {700, 400});
    auto& far = Make<CustomButton>("far", {950, 400});
    from.Nav.Mode = c.Mode;
    from.AutomaticNavigationDirection = c.Forced;
    // Set whatever the mode, so the rows also show when it is ignored: with Forced at Right the
    // move ends on "right" at x 700, not on "far" at 950.
    from.Nav.SelectOnRight = engine::Ref<engine::ui::Selectable>(&far);
    far.SetInteractable(c.ExplicitTargetInteractable);
    Events.SetSelectedGameObject(&from.GetGameObject());
    // Reset after the initial selection, so the count covers the key press alone. It is 1 even in
    // rows where the selection stays put.
    Navigations = 0;
    Key(c.Key);
    EXPECT_EQ(Navigations, 1);
    const std::string selected = Selected() == &from.GetGameObject() ? "" : Selected()->Name();
    EXPECT_EQ(selected, c.Expected);
}

// The last argument turns the row's name into the test's name, so names must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Custom, NavigationTest,
    testing::Values(NavigationCase{"AutomaticUp", ENavigationMode::Automatic, Direction::None, true, ENavigation::Up, "up"},
                    NavigationCase{"NoneModeStaysPut", ENavigationMode::None, Direction::None, true, ENavigation::Up, ""},
                    NavigationCase{"ForcedUpWithModeNone", ENavigationMode::None, Direction::Up, true, ENavigation::Up, "up"},
                    NavigationCase{"ExplicitTarget", ENavigationMode::Explicit, Direction::None, true, ENavigation::Right, "far"},
                    NavigationCase{"ExplicitTargetNotInteractable", ENavigationMode::Explicit, Direction::None, false,
                                   ENavigation::Right, ""},
                    NavigationCase{"ForcedRightIgnoresExplicit", ENavigationMode::Explicit, Direction::Right, true,
                                   ENavigation::Right, "right"},
                    NavigationCase{"VerticalModeHasNoRight", ENavigationMode::Vertical, Direction::None, true,
                                   ENavigation::Right, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// Records the state transitions a button asks for.
class RecordingButton : public CustomButton {
public:
    std::vector<ESelectionState> States;

protected:
    // Records the state before passing it to the base class, which still has to run for the button
    // to behave as usual.
    void DoStateTransition(ESelectionState state, bool instant) override {
        States.push_back(state);
        CustomButton::DoStateTransition(state, instant);
    }
};

TEST_F(CustomSelectableTest, SubmitClicksOnceAndShowsPressedForTheFadeDuration) {
    auto& button = Make<RecordingButton>("button", {0, 0});
    button.TintColors.FadeDuration = 0.1f;
    int clicks = 0;
    button.onClick().AddListener([&] { ++clicks; });
    Events.SetSelectedGameObject(&button.GetGameObject());
    // Drops any transitions asked for by selecting the button, leaving those caused by the submit
    // key.
    button.States.clear();
    Key(ENavigation::Submit);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.States, std::vector<ESelectionState>({ESelectionState::Pressed}));
    // 0.05 is short of the 0.1 fade duration, so Pressed must still be the last state.
    Frame({}, 0.05);
    EXPECT_EQ(button.States.size(), 1u);
    // The frames now add up to 0.11, past 0.1, and the button goes back to Selected because it
    // still holds the selection.
    Frame({}, 0.06);
    EXPECT_EQ(button.States, std::vector<ESelectionState>({ESelectionState::Pressed, ESelectionState::Selected}));
    button.SetInteractable(false);
    Key(ENavigation::Submit);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CustomSelectableTest, ClickNeedsThePrimaryButtonAndAnInteractableWidget) {
    auto& button = Make<CustomButton>("button", {0, 0});
    int clicks = 0;
    button.onClick().AddListener([&] { ++clicks; });
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
    // Built by hand and given straight to the handler, which has to reject the button itself.
    engine::ui::PointerEventData right(&Events);
    right.Button = engine::ui::EPointerButton::Right;
    button.OnPointerClick(right);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CustomSelectableTest, GroupWithoutSwitchOffTurnsTheFirstToggleOnAtStart) {
    auto& group = CanvasObject.CreateUiChild("group").AddComponent<CustomToggleGroup>();
    std::vector<CustomToggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto& t = Make<CustomToggle>("t" + std::to_string(i), {i * 200.0f, 0});
        t.SetGroup(&group);
        // The index is captured by value because the loop variable changes and is gone when the
        // listener runs; changes outlives the clicks and is captured by reference.
        t.onValueChanged().AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "on" : "off")); });
        toggles.push_back(&t);
    }
    Frame();
    EXPECT_EQ(changes, std::vector<std::string>({"0on"}));
    EXPECT_EQ(group.GetFirstActiveToggle(), toggles[0]);
    changes.clear();
    Click({450, 50}); // the third toggle
    // The old toggle reports off before the new one reports on, so a listener sees no moment with
    // two toggles on.
    EXPECT_EQ(changes, std::vector<std::string>({"0off", "2on"}));
    changes.clear();
    Click({450, 50}); // the last one on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(changes, std::vector<std::string>({"2on"}));
    toggles[2]->SetIsOn(true); // no change, no notification
    EXPECT_EQ(changes.size(), 1u);
    // Clears the group even though AllowSwitchOff is false; that rule holds back clicks, as the
    // second click on the third toggle showed.
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_FALSE(group.AllowSwitchOff());
}

TEST_F(CustomSelectableTest, NotifyingAStrangerFailsAndSwitchesNothing) {
    auto& group = CanvasObject.CreateUiChild("group").AddComponent<CustomToggleGroup>();
    auto& member = Make<CustomToggle>("member", {0, 0});
    auto& stranger = Make<CustomToggle>("stranger", {200, 0});
    member.SetGroup(&group);
    member.SetIsOn(true);
    // Caught by hand because the message is compared too; it must name both the toggle and the
    // group.
    try {
        group.NotifyToggleOn(&stranger);
        FAIL() << "expected an argument error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Toggle stranger is not part of ToggleGroup group");
    }
    // Membership is checked before other toggles are switched off, so a refused call leaves the
    // group as it was.
    EXPECT_TRUE(member.IsOn());
    EXPECT_THROW(group.NotifyToggleOn(nullptr), std::invalid_argument);
}

TEST_F(CustomSelectableTest, SliderRoundsHalvesToEvenAndStepsByMoveInput) {
    auto& slider = Make<CustomSlider>("slider", {0, 0}, {400, 50});
    std::vector<float> values;
    slider.onValueChanged().AddListener([&](float v) { values.push_back(v); });
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    // 2.5 goes to 2 and 3.5 to 4, the even neighbour both times; rounding halves up would give 3
    // for the first.
    slider.SetValue(2.5f);
    EXPECT_EQ(slider.Value(), 2.0f);
    slider.SetValue(3.5f);
    EXPECT_EQ(slider.Value(), 4.0f);
    EXPECT_EQ(slider.StepSize(), 1.0f);
    values.clear();
    slider.SetValue(4.0f); // no change, no notification
    EXPECT_TRUE(values.empty());
    Events.SetSelectedGameObject(&slider.GetGameObject());
    Key(ENavigation::Right);
    EXPECT_EQ(slider.Value(), 5.0f);
    // Reversing the direction reverses the keys too: Right took the value from 4 to 5 before, and
    // now takes it from 5 back to 4.
    slider.SetDirection(DirectionSlider::RightToLeft);
    Key(ENavigation::Right);
    EXPECT_EQ(slider.Value(), 4.0f);
    slider.SetMaxValue(3.0f); // re-clamps and notifies
    EXPECT_EQ(values, std::vector<float>({5.0f, 4.0f, 3.0f}));
    EXPECT_THROW(slider.SetValue(std::nanf("")), std::invalid_argument);

    auto& fine = Make<CustomSlider>("fine", {0, 200}, {400, 50});
    EXPECT_FLOAT_EQ(fine.StepSize(), 0.1f);
}

TEST_F(CustomSelectableTest, SliderDragsAlongItsFillContainer) {
    auto& slider = Make<CustomSlider>("slider", {100, 100}, {400, 50});
    engine::GameObject& area = slider.GetGameObject().CreateUiChild("area");
    auto& areaRect = static_cast<engine::RectTransform&>(area.GetTransform());
    // Anchors from 0 to 1 with no size delta stretch the area over the whole slider, so positions
    // along the slider and along the area agree.
    areaRect.SetAnchorMin({0, 0});
    areaRect.SetAnchorMax({1, 1});
    areaRect.SetSizeDelta({0, 0});
    areaRect.SetAnchoredPosition({0, 0});
    engine::GameObject& fill = area.CreateUiChild("fill");
    fill.AddComponent<engine::ui::Image>();
    auto& fillRect = static_cast<engine::RectTransform&>(fill.GetTransform());
    slider.SetFillRect(&fillRect);
    // The slider starts at x 100 and is 400 wide, so x 400 gives (400 - 100) / 400 = 0.75.
    Click({400, 120}); // three quarters along
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    // The value is shown by moving the fill's upper anchor, while its lower anchor stays at zero.
    EXPECT_NEAR(fillRect.AnchorMax().x, 0.75f, 1e-4f);
    EXPECT_EQ(fillRect.AnchorMin(), glm::vec2(0.0f));
}

} // namespace

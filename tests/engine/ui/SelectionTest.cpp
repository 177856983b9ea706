/*
 * Checks how the selected object changes and how buttons and toggles react, on a small grid of
 * buttons built anew for each test. Input goes in through the fixture's helpers (Navigate, Press,
 * MoveMouse, Frame) or directly through the shared Events object. The results are read from the
 * current selection, from the tint of a graphic or from what small handler components and
 * listeners have counted. Frame also takes a duration, which lets the fade tests stop halfway
 * through a transition. Changes to a button's navigation or interactable flag last until the end
 * of a test, so later steps build on earlier ones.
 */
#include "UiFixture.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui::test {
namespace {

// A 3 x 2 grid of buttons 200 units apart:
//   d e f   (y 400)
//   a b c   (y 200)
class SelectionTest : public UiFixture {
protected:
    std::map<std::string, Button*> B;
    // Initialised before the constructor body runs, so the buttons already have a canvas to go on.
    Canvas& TheCanvas = MakeCanvas();

    SelectionTest() {
        const char* names[] = {"a", "b", "c", "d", "e", "f"};
        for (int i = 0; i < 6; ++i) {
            // The remainder gives the column and the quotient the row: i = 4 is "e", at x = 100 +
            // 200 * 1 = 300 and y = 200 + 200 * 1 = 400. This is the lower left corner of a 100 x
            // 100 button.
            Image& image = MakeImage(TheCanvas.GetGameObject(), names[i], {100.0f + 200.0f * (i % 3), 200.0f + 200.0f * (i / 3)}, {100, 100});
            B[names[i]] = &image.GetGameObject().AddComponent<Button>();
        }
    }
    std::string Selected() const {
        GameObject* s = Events.CurrentSelectedGameObject();
        return s ? s->Name() : "";
    }
    // Overwrites the mode and wrap flag of all six buttons, so settings for single buttons have to
    // follow this call. Explicit targets and interactable flags stay as they were.
    void SetMode(ENavigationMode mode, bool wrap = false) {
        for (auto& [name, button] : B) {
            button->Nav.Mode = mode;
            button->Nav.WrapAround = wrap;
        }
    }
    // Selects `from`, moves once, answers what is selected.
    std::string Move(const std::string& from, ENavigation key) {
        // The name has to be one of "a" to "f": operator[] on the map would add a null pointer for
        // another name, and it is dereferenced here.
        Events.SetSelectedGameObject(&B[from]->GetGameObject());
        Navigate(key);
        return Selected();
    }
};

TEST_F(SelectionTest, MoveFollowsTheNavigationMode) {
    struct Case {
        ENavigationMode Mode;
        bool Wrap;
        std::string From;
        ENavigation Key;
        std::string Expected;
    } cases[] = {
        {ENavigationMode::Automatic, false, "a", ENavigation::Right, "b"},
        {ENavigationMode::Automatic, false, "a", ENavigation::Up, "d"},
        {ENavigationMode::Automatic, false, "e", ENavigation::Down, "b"},
        {ENavigationMode::Automatic, false, "c", ENavigation::Right, "c"},  // nothing further
        {ENavigationMode::Automatic, true, "c", ENavigation::Right, "c"},   // no wrap in automatic
        {ENavigationMode::Horizontal, false, "b", ENavigation::Left, "a"},
        {ENavigationMode::Horizontal, false, "b", ENavigation::Up, "b"},
        {ENavigationMode::Vertical, false, "a", ENavigation::Right, "a"},
        {ENavigationMode::Vertical, false, "a", ENavigation::Up, "d"},
        {ENavigationMode::None, false, "a", ENavigation::Right, "a"},
    };
    for (const Case& c : cases) {
        // The cases share one grid, so the mode is set again for each of them, and Move selects
        // its own starting button; no case depends on the one before.
        SetMode(c.Mode, c.Wrap);
        EXPECT_EQ(Move(c.From, c.Key), c.Expected) << "mode " << static_cast<int>(c.Mode) << " from " << c.From;
    }
    // Wrap-around takes the furthest candidate behind: along a single row, the other end.
    SetMode(ENavigationMode::Horizontal, true);
    // Takes the top row out of the search. Left behind "c" are "b", 200 units away, and "a", 400
    // away, so wrapping to the right lands on "a".
    for (const char* top : {"d", "e", "f"}) B[top]->Nav.Mode = ENavigationMode::None;
    EXPECT_EQ(Move("c", ENavigation::Right), "a");
    EXPECT_EQ(Move("a", ENavigation::Left), "c");
    SetMode(ENavigationMode::Vertical, true);
    // The same for a single column: only "a" and "d" can still be reached, so going up from "d"
    // wraps to "a".
    for (const char* other : {"b", "c", "e", "f"}) B[other]->Nav.Mode = ENavigationMode::None;
    EXPECT_EQ(Move("d", ENavigation::Up), "a");
}

TEST_F(SelectionTest, ExplicitTargetsAndSkippedCandidates) {
    SetMode(ENavigationMode::Explicit);
    // An explicit target need not lie straight in the direction of the key: "f" is two columns to
    // the right and one row up.
    B["a"]->Nav.SelectOnRight = B["f"];
    EXPECT_EQ(Move("a", ENavigation::Right), "f");
    EXPECT_EQ(Move("a", ENavigation::Up), "a"); // no explicit target up
    // The geometric search skips non-interactable and unnavigable candidates.
    SetMode(ENavigationMode::Automatic);
    // With "b" out, the next candidate in the row is "c", 400 units from "a".
    B["b"]->SetInteractable(false);
    EXPECT_EQ(Move("a", ENavigation::Right), "c");
    B["c"]->Nav.Mode = ENavigationMode::None;
    EXPECT_EQ(Move("a", ENavigation::Right), "e"); // the nearest thing to the right, up a row
    // "b" is as near to "a" as "d" is, 200 units, but it is not interactable, so "d" is the
    // closest one left.
    EXPECT_EQ(B["a"]->FindSelectableClosest(), B["d"]);
}

TEST_F(SelectionTest, PressSelectsAndPressOnNothingDeselects) {
    std::vector<std::string> log;
    struct Watch final : Behaviour, ISelectHandler, IDeselectHandler {
        explicit Watch(std::vector<std::string>& l) : L(l) {}
        void OnSelect(BaseEventData*) override { L.push_back("select"); }
        void OnDeselect(BaseEventData*) override { L.push_back("deselect"); }
        std::vector<std::string>& L;
    };
    B["a"]->GetGameObject().AddComponent<Watch>(log);
    // Inside "a", which covers (100, 200) to (200, 300). The press at (1000, 1000) further down is
    // outside the whole grid.
    Press({150, 250});
    Release({150, 250});
    EXPECT_EQ(Selected(), "a");
    Press({1000, 1000});
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(log, (std::vector<std::string>{"select", "deselect"}));
    // Turning the selection's interactable flag off deselects it.
    B["b"]->Select();
    EXPECT_EQ(Selected(), "b");
    B["b"]->SetInteractable(false);
    EXPECT_EQ(Selected(), "");
}

TEST_F(SelectionTest, SubmitClicksTheSelectedButtonAndCancelGoesToItsHandler) {
    int clicks = 0, cancels = 0;
    B["e"]->OnClick().AddListener([&] { ++clicks; });
    struct CancelCounter final : Behaviour, ICancelHandler {
        explicit CancelCounter(int& n) : N(n) {}
        void OnCancel(BaseEventData&) override { ++N; }
        int& N;
    };
    B["e"]->GetGameObject().AddComponent<CancelCounter>(cancels);
    Navigate(ENavigation::Submit); // nothing selected: nothing happens
    Events.SetSelectedGameObject(&B["e"]->GetGameObject());
    Navigate(ENavigation::Submit);
    Navigate(ENavigation::Cancel);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cancels, 1);
    B["e"]->SetInteractable(false);
    // Turning the interactable flag off has dropped the selection, so "e" is selected again.
    // Otherwise the submit would have no target and would show nothing about a disabled button.
    Events.SetSelectedGameObject(&B["e"]->GetGameObject());
    Navigate(ENavigation::Submit);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectionTest, StatesFadeTheTargetGraphicsTint) {
    Button& a = *B["a"];
    a.TintColors.HighlightedColor = {1, 0, 0, 1};
    a.TintColors.FadeDuration = 0.2f;
    Graphic& g = *a.TargetGraphic;
    EXPECT_EQ(a.CurrentSelectionState(), ESelectionState::Normal);
    MoveMouse({150, 250}); // enter: highlighted, fading from white to red
    EXPECT_EQ(a.CurrentSelectionState(), ESelectionState::Highlighted);
    // The state changes at once but the tint does not: the fade has begun and still shows its
    // starting white.
    EXPECT_EQ(g.CurrentTint(), (Color{1, 1, 1, 1}));
    Frame({}, 0.1);
    // Half of the 0.2 s fade has passed, so green is halfway from 1 to 0. Another 0.1 s completes
    // it.
    EXPECT_NEAR(g.CurrentTint().g, 0.5f, 1e-3f);
    Frame({}, 0.1);
    EXPECT_EQ(g.CurrentTint(), (Color{1, 0, 0, 1}));

    // A canvas group that stops interaction disables it; the fade follows.
    GameObject& groupObject = TheCanvas.GetGameObject();
    // The group sits on the canvas, above all the buttons, so it governs "a" without being
    // attached to it.
    auto& group = groupObject.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_EQ(a.CurrentSelectionState(), ESelectionState::Disabled);
    Frame({}, 0.2);
    EXPECT_EQ(g.CurrentTint(), a.TintColors.DisabledColor);
    // Disabled widgets take no press.
    Press({150, 250});
    EXPECT_EQ(Selected(), "");
}

TEST_F(SelectionTest, SubmitShowsThePressedStateForTheFadeDuration) {
    Button& a = *B["a"];
    a.TintColors.FadeDuration = 0.1f;
    a.TintColors.PressedColor = {0, 0, 1, 1};
    a.TintColors.SelectedColor = {0, 1, 0, 1};
    a.Select();
    // Longer than the 0.1 s fade, so the selected colour is fully reached before the submit.
    Frame({}, 0.2);
    EXPECT_EQ(a.TargetGraphic->CurrentTint(), a.TintColors.SelectedColor);
    Navigate(ENavigation::Submit);
    // TargetTint is the colour the fade is heading for, so it shows the state straight away, while
    // CurrentTint would still be in between.
    EXPECT_EQ(a.TargetGraphic->TargetTint(), a.TintColors.PressedColor);
    Frame({}, 0.05);
    EXPECT_EQ(a.TargetGraphic->TargetTint(), a.TintColors.PressedColor);
    // The two frames last 0.11 s together, just over the 0.1 s fade duration, so the pressed look
    // ends and the button heads back to the selected colour.
    Frame({}, 0.06);
    EXPECT_EQ(a.TargetGraphic->TargetTint(), a.TintColors.SelectedColor);
}

TEST_F(SelectionTest, NestedSelectionChangesAreRefused) {
    struct Reselect final : Behaviour, ISelectHandler {
        explicit Reselect(EventSystem& e, GameObject& other) : E(e), Other(other) {}
        // Runs while the change to "a" is still under way. The request for "b" is refused with one
        // logged error, and "a" stays selected.
        void OnSelect(BaseEventData*) override { E.SetSelectedGameObject(&Other); }
        EventSystem& E;
        GameObject& Other;
    };
    B["a"]->GetGameObject().AddComponent<Reselect>(Events, B["b"]->GetGameObject());
    // Has to exist before the selection is made, so that the error is counted.
    LogCapture capture;
    Events.SetSelectedGameObject(&B["a"]->GetGameObject());
    EXPECT_EQ(Selected(), "a");
    EXPECT_EQ(capture.ErrorCount(), 1);
}

TEST_F(SelectionTest, ToggleGroupKeepsOneOn) {
    GameObject& groupObject = MakeRect(TheCanvas.GetGameObject(), "group", {0, 1000}, {600, 100});
    auto& group = groupObject.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        Toggle& t = MakeImage(groupObject, "t" + std::to_string(i), {200.0f * i, 0}, {100, 100}).GetGameObject().AddComponent<Toggle>();
        t.SetGroup(&group);
        // Added after SetGroup, so the log starts with a toggle that has already joined. The index
        // is captured by value because the loop variable is gone when the listener runs.
        t.OnValueChanged().AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    // No toggle is on and the group does not allow that, so the first one is switched on, with a
    // notification.
    group.EnsureValidState();
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_EQ(changes, (std::vector<std::string>{"0+"}));
    changes.clear();
    // Inside the second toggle: the group starts at (0, 1000) and this toggle 200 to the right, so
    // it covers (200, 1000) to (300, 1100).
    Press({250, 1050});
    Release({250, 1050});
    EXPECT_TRUE(toggles[1]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    // The order matters: the old toggle reports off before the new one reports on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
    // The last one on cannot be switched off by a click.
    Press({250, 1050});
    Release({250, 1050});
    EXPECT_TRUE(toggles[1]->IsOn());
    group.AllowSwitchOff = true;
    toggles[1]->SetIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());

    Toggle& stranger = MakeImage(TheCanvas.GetGameObject(), "stranger", {900, 1000}, {50, 50}).GetGameObject().AddComponent<Toggle>();
    // The stranger was not given this group through SetGroup, so the group rejects it.
    EXPECT_THROW(group.NotifyToggleOn(stranger), std::invalid_argument);
}

TEST_F(SelectionTest, FadeTweensAnImageAndAGroupAndStopWithTheirTarget) {
    // Advanced by hand through Update, so the tweens see exactly the times given here.
    tween::TweenManager tweens;
    Image& image = *static_cast<Image*>(B["a"]->TargetGraphic.Get());
    auto& group = TheCanvas.GetGameObject().AddComponent<CanvasGroup>();
    // Linear easing makes the halfway values easy to work out: the image goes from 1 to 0 and
    // stands at 0.5, the group goes from 1 to 0.25 and stands at 1 - 0.75 / 2 = 0.625.
    FadeTo(tweens, image, 0.0f, 1.0f).SetEase(tween::EEase::Linear);
    FadeTo(tweens, group, 0.25f, 1.0f).SetEase(tween::EEase::Linear);
    tweens.Update(0.5f);
    EXPECT_NEAR(image.Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(group.Alpha(), 0.625f, 1e-4f);
    tweens.Update(0.5f);
    EXPECT_NEAR(image.Alpha(), 0.0f, 1e-4f);
    EXPECT_NEAR(group.Alpha(), 0.25f, 1e-4f);

    FadeTo(tweens, image, 1.0f, 1.0f);
    // Leaves the tween partly done, so it is still active when its target goes away.
    tweens.Update(0.1f);
    Destroy(image.GetGameObject());
    Scenes.EndOfFrame();
    tweens.Update(0.1f); // the tween dies with the image instead of writing to it
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

} // namespace
} // namespace engine::ui::test

/*
 * Drives a slider with clicks, drags, keys and direct calls, and checks its value, the pixels its
 * fill and handle cover and the notifications it sends. MakeSlider builds the whole widget on a
 * canvas of its own and records value changes in Changes, which tests clear when setup or an
 * earlier round has added to it. Positions map simply to values: the slider is 400 pixels long and
 * starts at 100, so x = 200 is a quarter of the way. Bounds reads the laid-out result back in the
 * same pixels.
 */
#include <cmath>
#include <stdexcept>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::test;

namespace {

// The cast is unchecked, so the object has to be a UI object with a RectTransform.
RectTransform& RectOf(GameObject& go) { return static_cast<RectTransform&>(go.GetTransform()); }

// A child covering its parent exactly.
GameObject& Stretched(GameObject& parent, const std::string& name) {
    GameObject& go = parent.CreateUiChild(name);
    RectTransform& rect = RectOf(go);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // The size is added to what the anchors span, here the whole parent, so zero gives exactly the
    // parent's size.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return go;
}

// The pixel bounds of a rect on the overlay canvas (scale 1).
engine::Rect Bounds(RectTransform& rect) {
    const auto where = Locate(rect.GetGameObject());
    EXPECT_TRUE(where.has_value());
    // A rect that cannot be located fails the test but does not stop it, so an empty rect is
    // returned instead of reading an empty optional.
    return where ? where->PlaneQuad().Bounds() : engine::Rect{};
}

class SliderTest : public UiFixture {
protected:
    // The slider covers pixels (100, 100) to (500, 500); the handle is 20 wide (or high).
    Slider& MakeSlider(ESliderDirection direction = ESliderDirection::LeftToRight) {
        GameObject& go = MakeImage(MakeCanvas().GetGameObject(), "Slider", {100, 100}, {400, 400}).GetGameObject();
        Slider& slider = go.AddComponent<Slider>();
        GameObject& fill = Stretched(Stretched(go, "FillArea"), "Fill");
        // Presses over the fill land on the slider's own image behind it. The handle stays a
        // target, because grabbing it behaves differently from clicking the track.
        fill.AddComponent<ui::Image>().RaycastTarget = false;
        GameObject& handle = Stretched(Stretched(go, "HandleArea"), "Handle");
        handle.AddComponent<ui::Image>();
        slider.FillRect = &RectOf(fill);
        slider.HandleRect = &RectOf(handle);
        slider.SetDirection(direction);
        const bool horizontal = direction == ESliderDirection::LeftToRight || direction == ESliderDirection::RightToLeft;
        // The 20 pixels go on the axis the value runs along. Zero on the other axis keeps the
        // handle stretched across the slider.
        RectOf(handle).SetSizeDelta(horizontal ? glm::vec2(20, 0) : glm::vec2(0, 20));
        // Added last, so changes made while the slider is set up are not recorded.
        slider.OnValueChanged().AddListener([this](float v) { Changes.push_back(v); });
        return slider;
    }
    std::vector<float> Changes;
};

TEST_F(SliderTest, ClickSetsValueAlongEachDirectionAndDrivesFillAndHandle) {
    // A click at (200, 400): a quarter of the way from the left, three quarters up.
    struct Case {
        ESliderDirection Direction;
        float Value;
        engine::Rect Fill;  // pixels
        glm::vec2 Handle;   // the handle's centre, pixels
    };
    // Reversed directions measure from the far end: from the right, (500 - 200) / 400 = 0.75, with
    // the fill from x = 200 to 500; from the top, (500 - 400) / 400 = 0.25, with the fill from y =
    // 400 to 500. Across the axis the handle's centre stays at 300.
    const Case cases[] = {
        {ESliderDirection::LeftToRight, 0.25f, {{100, 100}, {200, 500}}, {200, 300}},
        {ESliderDirection::RightToLeft, 0.75f, {{200, 100}, {500, 500}}, {200, 300}},
        {ESliderDirection::BottomToTop, 0.75f, {{100, 100}, {500, 400}}, {300, 400}},
        {ESliderDirection::TopToBottom, 0.25f, {{100, 400}, {500, 500}}, {300, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Direction));
        Slider& slider = MakeSlider(c.Direction);
        Press({200, 400});
        Release({200, 400});
        EXPECT_NEAR(slider.Value(), c.Value, 1e-4f);
        const engine::Rect fill = Bounds(*slider.FillRect);
        EXPECT_NEAR(fill.Min.x, c.Fill.Min.x, 1e-3f);
        EXPECT_NEAR(fill.Min.y, c.Fill.Min.y, 1e-3f);
        EXPECT_NEAR(fill.Max.x, c.Fill.Max.x, 1e-3f);
        EXPECT_NEAR(fill.Max.y, c.Fill.Max.y, 1e-3f);
        const glm::vec2 handle = Bounds(*slider.HandleRect).Center();
        EXPECT_NEAR(handle.x, c.Handle.x, 1e-3f);
        EXPECT_NEAR(handle.y, c.Handle.y, 1e-3f);
        // One click gives one notification: the release adds none.
        ASSERT_EQ(Changes.size(), 1u);
        EXPECT_NEAR(Changes.back(), c.Value, 1e-4f);
        Changes.clear();
        // Each round makes a new canvas, so the old one has to go, or two sliders would lie under
        // the same pixels in the next round.
        DestroyImmediate(*slider.GetGameObject().Parent()); // the canvas
    }
}

TEST_F(SliderTest, DraggingTheHandleKeepsTheGrabPointAndStartsWithoutThreshold) {
    Slider& slider = MakeSlider();
    slider.SetValue(0.5f); // handle centre at x = 300
    Changes.clear();
    // The handle covers x = 290 to 310, so this grabs it 5 pixels right of its centre. That offset
    // is kept while dragging: at 307 the centre is at 302, which gives 202 / 400 = 0.505, and at
    // 405 it is at 400, which gives 0.75.
    Press({305, 300});
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f) << "a press on the handle does not move it";
    EXPECT_TRUE(Changes.empty());
    MoveMouse({307, 300});
    EXPECT_NEAR(slider.Value(), 0.505f, 1e-4f) << "two pixels already drag";
    MoveMouse({405, 300});
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    MoveMouse({900, 300});
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "clamped past the end";
    Release({900, 300});
    // One notification for each of the three moves; the press and the release change nothing.
    EXPECT_EQ(Changes.size(), 3u);
}

TEST_F(SliderTest, PointerIgnoredWhenNotInteractableOrNotTheLeftButton) {
    Slider& slider = MakeSlider();
    slider.SetInteractable(false);
    // On an interactable slider this spot would give (400 - 100) / 400 = 0.75, so a value of 0
    // shows that the press was ignored.
    Press({400, 300});
    Release({400, 300});
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    slider.SetInteractable(true);
    Frame([](Input& in) {
        in.SetMousePosition({400, 300});
        in.SetMouseButton(1, true);
    });
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
    EXPECT_TRUE(Changes.empty());
}

TEST_F(SliderTest, RangeWholeNumbersAndNotification) {
    Slider& slider = MakeSlider();
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    // (233 - 100) / 400 * 10 = 3.325, which rounds to 3.
    Press({233, 300}); // a third of the way
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    slider.SetValue(7.6f);
    EXPECT_FLOAT_EQ(slider.Value(), 8.0f);
    slider.SetValue(8.2f); // rounds to the same value: no notification
    // The value 8 no longer fits, so it is pulled down to 5, and this counts as a change with a
    // notification.
    slider.SetMaxValue(5.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 1.0f);
    slider.SetValueWithoutNotify(2.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    EXPECT_EQ(Changes, (std::vector<float>{3.0f, 8.0f, 5.0f}));

    slider.SetWholeNumbers(false);
    slider.SetMinValue(10.0f); // the range now runs backwards, from 10 down to 5
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
    // A quarter of the way from 10 to 5: 10 + 0.25 * (5 - 10) = 8.75. The fill follows this
    // fraction and not the value, so it still grows from the start of the slider.
    slider.SetNormalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider.Value(), 8.75f);
    EXPECT_NEAR(RectOf(slider.FillRect->GetGameObject()).AnchorMax().x, 0.25f, 1e-6f);

    EXPECT_THROW(slider.SetValue(std::nanf("")), std::invalid_argument);
    EXPECT_THROW(slider.SetMinValue(INFINITY), std::invalid_argument);
    EXPECT_THROW(slider.SetDirection(static_cast<ESliderDirection>(9)), std::out_of_range);
    // The rejected calls have thrown without touching the value.
    EXPECT_FLOAT_EQ(slider.Value(), 8.75f);
}

TEST_F(SliderTest, WholeNumbersStayInsideARangeWithFractionalEnds) {
    Slider& slider = MakeSlider();
    slider.SetMinValue(0.5f);
    slider.SetMaxValue(2.5f);
    slider.SetWholeNumbers(true);
    // The whole numbers inside 0.5 to 2.5 are 1 and 2. Rounding 2.5 up to 3 would leave the range,
    // so the result is 2; likewise the lower end gives 1 and not 0.
    slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider.Value(), 2.0f);
    slider.SetValue(0.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

TEST_F(SliderTest, MoveKeysAlongTheAxisStepTheValueOthersNavigate) {
    Slider& slider = MakeSlider();
    Button& above = MakeImage(*slider.GetGameObject().Parent(), "Above", {100, 800}, {400, 100})
                        .GetGameObject()
                        .AddComponent<Button>();
    slider.Select();
    // With the range 0 to 1 a key press moves the value by 0.1.
    Navigate(ENavigation::Right);
    Navigate(ENavigation::Right);
    EXPECT_NEAR(slider.Value(), 0.2f, 1e-5f);
    Navigate(ENavigation::Left);
    EXPECT_NEAR(slider.Value(), 0.1f, 1e-5f);
    // Up runs across a horizontal slider, so it moves the selection to the button above and leaves
    // the value alone.
    Navigate(ENavigation::Up);
    EXPECT_EQ(Events.CurrentSelectedGameObject(), &above.GetGameObject());
    EXPECT_NEAR(slider.Value(), 0.1f, 1e-5f);

    // Reversed, whole numbers: Right moves toward the minimum by one.
    slider.Select();
    slider.SetDirection(ESliderDirection::RightToLeft);
    slider.SetMaxValue(10.0f);
    slider.SetWholeNumbers(true);
    slider.SetValue(5.0f);
    Navigate(ENavigation::Right);
    EXPECT_FLOAT_EQ(slider.Value(), 4.0f);

    // Explicit navigation with a target that way navigates; without one it steps.
    slider.Nav.Mode = ENavigationMode::Explicit;
    slider.Nav.SelectOnLeft = &above;
    // Only the left has a target, so Right still steps, from 4 to 3. Left would raise the value to
    // 4 but goes to the button instead, and the value stays at 3.
    Navigate(ENavigation::Right);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    Navigate(ENavigation::Left);
    EXPECT_EQ(Events.CurrentSelectedGameObject(), &above.GetGameObject());
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
}

} // namespace

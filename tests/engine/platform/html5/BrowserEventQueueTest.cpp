/*
 * Checks how browser events that arrive between frames become the Input state of single frames.
 * Tests push events with a time in milliseconds and then call Frame, which applies the queue. A
 * release that came in the same frame as its press is held back to the next one, and events queued
 * after it wait too, so order is kept. The remaining tests cover key names and the conversion from
 * canvas points to pixels.
 */
#include "engine/platform/html5/BrowserEventQueue.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Runs one frame of the platform: the frame's reset, then the queued events.
void Frame(BrowserEventQueue& queue, Input& input) {
    // Must come before Apply: it clears what lasted only for the previous frame and would
    // otherwise wipe the events just applied.
    input.BeginFrame();
    queue.Apply(input);
}

TEST(BrowserEventQueueTest, ClickWithinOneFrameIsSeenPressedThenReleased) {
    BrowserEventQueue queue;
    Input input;
    queue.PushMouseButton(0, true, {10, 20}, 0.0);
    // Comes before any frame has run. Applied together with the press it would hide the click from
    // code that looks once per frame.
    queue.PushMouseButton(0, false, {10, 20}, 5.0);
    Frame(queue, input);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.MousePosition(), glm::vec2(10, 20));
    Frame(queue, input);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(queue.Pending(), 0u);
}

TEST(BrowserEventQueueTest, TouchTapWithinOneFrameBeginsThenEndsOnTheNext) {
    BrowserEventQueue queue;
    Input input;
    queue.PushTouch(7, Touch::EPhase::Began, {50, 60}, 0.0);
    // Joins the frame of the touch's start: the phase stays Began, but the position is already the
    // moved one.
    queue.PushTouch(7, Touch::EPhase::Moved, {52, 61}, 1.0);
    queue.PushTouch(7, Touch::EPhase::Ended, {52, 61}, 2.0);
    queue.PushNavigation(ENavigation::Submit); // waits behind the lift, in order
    Frame(queue, input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, Touch::EPhase::Began);
    EXPECT_EQ(input.GetTouch(0).Position, glm::vec2(52, 61));
    EXPECT_FALSE(input.GetNavigationDown(ENavigation::Submit));
    Frame(queue, input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, Touch::EPhase::Ended);
    EXPECT_TRUE(input.GetNavigationDown(ENavigation::Submit));
    // An ended touch is reported for one frame and then dropped from the list.
    Frame(queue, input);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(BrowserEventQueueTest, MovesAddUpAndTouchesNeverSeenDownAreIgnored) {
    BrowserEventQueue queue;
    Input input;
    queue.PushTouch(1, Touch::EPhase::Began, {0, 0}, 0.0);
    Frame(queue, input);
    queue.PushTouch(1, Touch::EPhase::Moved, {3, 0}, 1.0);
    // Both moves fall in one frame, so their steps add up: (3, 0) and then (2, 4) give a delta of
    // (5, 4).
    queue.PushTouch(1, Touch::EPhase::Moved, {5, 4}, 2.0);
    // Touches 2 and 3 never began, so neither may appear and the count stays at 1.
    queue.PushTouch(2, Touch::EPhase::Moved, {9, 9}, 2.0);
    queue.PushTouch(3, Touch::EPhase::Ended, {9, 9}, 2.0);
    Frame(queue, input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, Touch::EPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).DeltaPosition, glm::vec2(5, 4));
}

TEST(BrowserEventQueueTest, MouseEventsRightAfterATouchAreTheBrowsersEmulationAndDropped) {
    BrowserEventQueue queue;
    Input input;
    queue.PushTouch(1, Touch::EPhase::Began, {5, 5}, 1000.0);
    queue.PushTouch(1, Touch::EPhase::Ended, {5, 5}, 1050.0);
    // Only 10 ms after the touch ended, at the same point, so it counts as an echo of the touch
    // and never reaches the input.
    queue.PushMouseMove({5, 5}, 1060.0);
    queue.PushMouseButton(0, true, {5, 5}, 1060.0);
    queue.PushMouseButton(0, false, {5, 5}, 1061.0);
    Frame(queue, input);
    Frame(queue, input);
    // The touch itself takes two frames, its start and its end; this third one would bring out
    // anything still waiting behind it.
    Frame(queue, input);
    EXPECT_EQ(queue.Pending(), 0u);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    // A real click later counts.
    queue.PushMouseButton(0, true, {8, 8}, 1050.0 + BrowserEventQueue::TouchMouseWindowMs + 1.0);
    Frame(queue, input);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST(BrowserEventQueueTest, PageKeysAreTheDesktopKeys) {
    struct Case {
        const char* Key;
        std::optional<EKey> Expected;
        std::optional<ENavigation> Navigation;
    };
    // The key and the navigation action are looked up separately: digits 1 to 9 are keys without
    // an action, and P matches in either case. Names outside the mapping, the empty one included,
    // give neither.
    for (const Case& c : {Case{"ArrowUp", EKey::Up, ENavigation::Up}, Case{"ArrowLeft", EKey::Left, ENavigation::Left},
                          Case{"Enter", EKey::Enter, ENavigation::Submit}, Case{" ", EKey::Space, ENavigation::Submit},
                          Case{"Escape", EKey::Escape, ENavigation::Cancel}, Case{"p", EKey::P, ENavigation::Pause},
                          Case{"P", EKey::P, ENavigation::Pause}, Case{"Pause", EKey::Pause, ENavigation::Pause},
                          Case{"1", EKey::Digit1, std::nullopt}, Case{"9", EKey::Digit9, std::nullopt},
                          Case{"0", std::nullopt, std::nullopt}, Case{"a", std::nullopt, std::nullopt},
                          Case{"F5", std::nullopt, std::nullopt}, Case{"", std::nullopt, std::nullopt}}) {
        EXPECT_EQ(KeyForDomKey(c.Key), c.Expected) << "key '" << c.Key << "'";
        EXPECT_EQ(NavigationForKey(c.Key), c.Navigation) << "key '" << c.Key << "'";
    }
}

TEST(BrowserEventQueueTest, KeysAndAFocusLossArriveInTheNextFrame) {
    BrowserEventQueue queue;
    Input input;
    queue.PushKey(EKey::Digit4);
    queue.PushFocusLoss();
    Frame(queue, input);
    EXPECT_EQ(input.DigitDown(), 4);
    EXPECT_TRUE(input.FocusLost());
    Frame(queue, input);
    // 0 stands for no digit pressed, so the digit lasts for one frame only.
    EXPECT_EQ(input.DigitDown(), 0);
    EXPECT_FALSE(input.FocusLost());
}

TEST(BrowserEventQueueTest, CanvasPointsAndBackingSizeFollowThePixelRatio) {
    // 360x640 CSS pixels at ratio 2: a 720x1280 buffer, y flipped.
    EXPECT_EQ(BackingSize({360, 640}, 2.0), glm::ivec2(720, 1280));
    // Sizes are rounded to the nearest pixel: 100.4 * 1.5 = 150.6 gives 151 and 50.6 * 1.5 = 75.9
    // gives 76.
    EXPECT_EQ(BackingSize({100.4f, 50.6f}, 1.5), glm::ivec2(151, 76));
    // An empty canvas still gets a buffer of one pixel each way.
    EXPECT_EQ(BackingSize({0, 0}, 2.0), glm::ivec2(1, 1));
    EXPECT_EQ(BackingSize({10, 10}, 0.0), glm::ivec2(10, 10)); // a nonsense ratio counts as 1
    EXPECT_EQ(CanvasToDrawable({0, 0}, {360, 640}, {720, 1280}), glm::vec2(0, 1280));
    // The middle of the bottom edge: x is 180 * 720 / 360 = 360, and y is 1280 - 640 * 2 = 0,
    // because drawable y counts up from the bottom.
    EXPECT_EQ(CanvasToDrawable({180, 640}, {360, 640}, {720, 1280}), glm::vec2(360, 0));
}

} // namespace
} // namespace engine

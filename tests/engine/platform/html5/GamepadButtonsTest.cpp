/*
 * Checks how GamepadButtons turns snapshots of a pad's button states into presses. One object
 * lives through the whole test because Press compares each snapshot with the one before it, so the
 * order of the calls matters.
 */
#include "engine/platform/html5/GamepadButtons.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

std::vector<bool> Pad(std::initializer_list<int> down, size_t count = 17) {
    std::vector<bool> pressed(count, false);
    // operator[] checks no bounds: each index must be below count, 17 by default.
    for (int b : down) pressed[static_cast<size_t>(b)] = true;
    return pressed;
}

TEST(GamepadButtonsTest, AButtonCountsOnceWhenItGoesDownAndTheStandardLayoutIsTheGames) {
    GamepadButtons pad;
    EXPECT_EQ(pad.Press(Pad({0, 9})), (std::vector{EGamepadButton::A, EGamepadButton::Start}));
    EXPECT_TRUE(pad.Press(Pad({0, 9})).empty()) << "held, not pressed again";
    // Button 9 is still held from the call before, so Start is not reported again.
    EXPECT_EQ(pad.Press(Pad({9, 1, 8})), (std::vector{EGamepadButton::B, EGamepadButton::Back}));
    EXPECT_EQ(pad.Press(Pad({12, 13, 14, 15})), (std::vector{EGamepadButton::DpadUp, EGamepadButton::DpadDown,
                                                             EGamepadButton::DpadLeft, EGamepadButton::DpadRight}));
    EXPECT_TRUE(pad.Press(Pad({2, 3, 16})).empty()) << "other buttons mean nothing";
    EXPECT_TRUE(pad.Press({}).empty()) << "a pad gone reads as released";
    EXPECT_EQ(pad.Press(Pad({0})), (std::vector{EGamepadButton::A}));
}

} // namespace
} // namespace engine

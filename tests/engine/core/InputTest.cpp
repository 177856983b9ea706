/*
 * Exercises the translation of key, gamepad and focus events into what a game reads in one frame.
 * The tests feed events to an Input, and Read gathers the resulting navigation and digit into a
 * Pressed to compare with the expected one. An event stays readable until BeginFrame starts the
 * next frame.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Input.h"

namespace engine {
namespace {

// Read asks only about the values listed here, so a navigation missing from the list would be
// reported as none.
constexpr ENavigation AllNavigation[] = {ENavigation::Up,     ENavigation::Down,   ENavigation::Left, ENavigation::Right,
                                         ENavigation::Submit, ENavigation::Cancel, ENavigation::Pause};

// What one press does to a fresh frame: the navigation it gives (or none) and the digit.
struct Pressed {
    std::optional<ENavigation> Navigation;
    // Zero means that no digit was pressed.
    int Digit = 0;
};

// If several navigations are down at once, the one latest in AllNavigation is kept.
Pressed Read(const Input& input) {
    Pressed read;
    for (ENavigation n : AllNavigation)
        if (input.GetNavigationDown(n)) read.Navigation = n;
    read.Digit = input.DigitDown();
    return read;
}

TEST(InputTest, EachKeyAndGamepadButtonMeansOneThing) {
    const struct {
        EKey Key;
        Pressed Expected;
    } keys[] = {{EKey::Up, {ENavigation::Up}},         {EKey::Right, {ENavigation::Right}}, {EKey::Enter, {ENavigation::Submit}},
                {EKey::Space, {ENavigation::Submit}},  {EKey::Escape, {ENavigation::Cancel}}, {EKey::Back, {ENavigation::Cancel}},
                {EKey::P, {ENavigation::Pause}},       {EKey::Pause, {ENavigation::Pause}}, {EKey::Digit1, {std::nullopt, 1}},
                {EKey::Digit9, {std::nullopt, 9}}};
    for (const auto& c : keys) {
        // A new Input for each row, so no press carries over into the next without a call to
        // BeginFrame.
        Input input;
        input.PressKey(c.Key);
        const Pressed read = Read(input);
        // The streamed number tells which row failed, as the loop runs all rows in one test.
        EXPECT_EQ(read.Navigation, c.Expected.Navigation) << static_cast<int>(c.Key);
        EXPECT_EQ(read.Digit, c.Expected.Digit) << static_cast<int>(c.Key);
    }
    const struct {
        EGamepadButton Button;
        ENavigation Expected;
    } buttons[] = {{EGamepadButton::A, ENavigation::Submit},       {EGamepadButton::B, ENavigation::Cancel},
                   {EGamepadButton::Back, ENavigation::Cancel},    {EGamepadButton::Start, ENavigation::Pause},
                   {EGamepadButton::DpadDown, ENavigation::Down},  {EGamepadButton::DpadLeft, ENavigation::Left}};
    for (const auto& c : buttons) {
        Input input;
        input.PressGamepadButton(c.Button);
        EXPECT_EQ(Read(input).Navigation, c.Expected) << static_cast<int>(c.Button);
    }
}

TEST(InputTest, KeysDigitsAndAFocusLossLastOneFrame) {
    Input input;
    input.PressKey(EKey::Digit2);
    input.PressKey(EKey::Digit7); // the last digit of the frame counts
    input.PressKey(EKey::P);
    input.LoseFocus();
    EXPECT_EQ(input.DigitDown(), 7);
    // The digits and the focus loss of the same frame leave the P press readable.
    EXPECT_TRUE(input.GetNavigationDown(ENavigation::Pause));
    EXPECT_TRUE(input.FocusLost());
    input.BeginFrame();
    // Read goes through all seven navigations, so this covers more than the Pause pressed above.
    EXPECT_EQ(Read(input).Navigation, std::nullopt);
    EXPECT_EQ(input.DigitDown(), 0);
    EXPECT_FALSE(input.FocusLost());
}

} // namespace
} // namespace engine

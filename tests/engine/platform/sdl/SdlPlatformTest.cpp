/*
 * Feeds hand-made SDL events to SdlPlatform and checks what arrives in Input or in the platform's
 * own state. Most events go straight to HandleEvent, which needs no real device; the quit event
 * goes through SDL's queue to exercise PollEvents. Input gathers the events of one frame, so the
 * tests call BeginFrame wherever the state of the frame before has to be dropped.
 */
#include "OffscreenWindow.h"
#include "engine/core/Input.h"

#include <SDL.h>
#include <optional>

namespace engine {
namespace {

// SDL gives finger positions as fractions of the window, 0 to 1, with y growing downwards.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// x and y are in window coordinates from the top left. which names the device: SDL_TOUCH_MOUSEID
// marks a mouse event that SDL made out of a touch.
SDL_Event MouseButton(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

TEST(SdlPlatformTest, AWindowThatCannotOpenSuggestsHeadless) {
    ::setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    try {
        SdlPlatform platform;
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        // The error has to point the user to the switch that runs without a window.
        EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
    }
    ::unsetenv("SDL_VIDEODRIVER");
}

TEST(SdlPlatformTest, TouchesAreNotAlsoMouseAndPositionsStartBottomLeft) {
    auto platform = testing::OpenOffscreenWindow();
    // OpenOffscreenWindow has already recorded a failure when it returns null; returning only
    // keeps the test from using the null pointer.
    if (!platform) return;
    const glm::vec2 size(platform->DrawableSize());
    Input input;
    input.BeginFrame();
    platform->HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f), input);
    // SDL's mouse copy of the same touch: in a 320 by 200 window the finger at 0.25, 0.25 is at
    // 80, 50. It must be dropped, or one tap would count as both a touch and a click.
    platform->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 80, 50), input);
    ASSERT_EQ(input.TouchCount(), 1);
    // Input counts y from the bottom, so 0.25 from the top becomes 0.75 of the height, 150 of 200.
    EXPECT_EQ(input.GetTouch(0).Position, glm::vec2(0.25f * size.x, 0.75f * size.y));
    EXPECT_EQ(input.GetTouch(0).Phase, Touch::EPhase::Began);
    EXPECT_FALSE(input.GetMouseButtonDown(0));

    input.BeginFrame();
    platform->HandleEvent(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).Phase, Touch::EPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).Position, size * 0.5f);
    platform->HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f), input);
    // A finished touch stays readable for the rest of its frame; the next BeginFrame removes it.
    EXPECT_EQ(input.GetTouch(0).Phase, Touch::EPhase::Ended);

    input.BeginFrame();
    EXPECT_EQ(input.TouchCount(), 0);
    platform->HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 10, 20), input);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // 20 from the top is 180 from the bottom when the drawable is 200 high.
    EXPECT_EQ(input.MousePosition(), glm::vec2(10.0f, size.y - 20.0f));
}

TEST(SdlPlatformTest, KeysAndGamepadButtonsNavigatePauseAndPickDigits) {
    auto platform = testing::OpenOffscreenWindow();
    if (!platform) return;
    const auto pad = [](SDL_GameControllerButton button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = static_cast<Uint8>(button);
        return e;
    };
    // SDL sends further key-down events with repeat set while a key is held. Arrows act on them,
    // so a held key keeps moving; pause does not.
    SDL_Event repeatedP = Key(SDLK_p);
    repeatedP.key.repeat = 1;
    SDL_Event repeatedUp = Key(SDLK_UP);
    repeatedUp.key.repeat = 1;
    SDL_Event focusLost{};
    focusLost.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    struct Case {
        const char* Name;
        SDL_Event Event;
        std::optional<ENavigation> Navigation; // none: no navigation at all
        // 0 stands for no digit, which is also what the 0 key must give.
        int Digit = 0;
        bool FocusLost = false;
    };
    const Case cases[] = {
        {"up", Key(SDLK_UP), ENavigation::Up},
        {"held up repeats", repeatedUp, ENavigation::Up},
        {"enter", Key(SDLK_RETURN), ENavigation::Submit},
        {"space", Key(SDLK_SPACE), ENavigation::Submit},
        {"escape", Key(SDLK_ESCAPE), ENavigation::Cancel},
        {"p", Key(SDLK_p), ENavigation::Pause},
        {"pause", Key(SDLK_PAUSE), ENavigation::Pause},
        {"held p does not repeat", repeatedP, std::nullopt},
        {"3", Key(SDLK_3), std::nullopt, 3},
        {"keypad 9", Key(SDLK_KP_9), std::nullopt, 9},
        {"0 is no tile", Key(SDLK_0), std::nullopt},
        {"pad A", pad(SDL_CONTROLLER_BUTTON_A), ENavigation::Submit},
        {"pad left", pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT), ENavigation::Left},
        {"pad B", pad(SDL_CONTROLLER_BUTTON_B), ENavigation::Cancel},
        {"pad start", pad(SDL_CONTROLLER_BUTTON_START), ENavigation::Pause},
        {"alt+enter is the fullscreen switch", Key(SDLK_RETURN, KMOD_LALT), std::nullopt},
        {"focus lost", focusLost, std::nullopt, 0, true},
    };
    // One Input serves all the cases, so a press that BeginFrame failed to clear would show up as
    // a failure in the next case.
    Input input;
    for (const auto& c : cases) {
        input.BeginFrame();
        platform->HandleEvent(c.Event, input);
        // Every direction and action is checked, not just the expected one, so an event that
        // triggers two fails. An empty optional equals no value, which demands false for all
        // seven.
        for (ENavigation n : {ENavigation::Up, ENavigation::Down, ENavigation::Left, ENavigation::Right, ENavigation::Submit,
                              ENavigation::Cancel, ENavigation::Pause})
            EXPECT_EQ(input.GetNavigationDown(n), c.Navigation == n) << c.Name << ", navigation " << static_cast<int>(n);
        EXPECT_EQ(input.DigitDown(), c.Digit) << c.Name;
        EXPECT_EQ(input.FocusLost(), c.FocusLost) << c.Name;
    }
}

TEST(SdlPlatformTest, MinimisingSuspendsAndQuitEndsTheLoop) {
    auto platform = testing::OpenOffscreenWindow();
    if (!platform) return;
    std::vector<bool> notified;
    platform->SetSuspendListener([&](bool suspended) { notified.push_back(suspended); });
    Input input;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    platform->HandleEvent(e, input);
    EXPECT_TRUE(platform->IsSuspended());
    // Minimised a second time while already suspended: the listener hears of changes only, hence
    // just true and false in notified.
    platform->HandleEvent(e, input);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    platform->HandleEvent(e, input);
    EXPECT_FALSE(platform->IsSuspended());
    EXPECT_EQ(notified, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued rather than handed over, since PollEvents takes its events from SDL's queue and
    // answers false once quit is asked for.
    SDL_PushEvent(&quit);
    EXPECT_FALSE(platform->PollEvents(input));
    EXPECT_TRUE(platform->QuitRequested());
    EXPECT_FALSE(platform->IsHeadless());
    EXPECT_GE(platform->FrameDeltaSeconds(), 0.0);
    // The frame time is expected to stay within a quarter of a second, so a long stall does not
    // reach the caller as one huge step.
    EXPECT_LE(platform->FrameDeltaSeconds(), 0.25);
}

} // namespace
} // namespace engine

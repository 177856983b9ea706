#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// One active touch. Positions are in drawable pixels, origin bottom-left (the convention of
// cameras and the UI); Id is stable while the finger stays down.
struct Touch {
    enum class EPhase { Began, Moved, Stationary, Ended, Canceled };
    long long Id = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 DeltaPosition{0.0f};
    EPhase Phase = EPhase::Began;
};

// The edges of the viewport the device covers or rounds (a notch, a status bar, a home
// indicator), in drawable pixels from each side. Controls and read-outs stay inside; the scene
// behind them may fill the whole viewport.
struct SafeAreaInsets {
    float Left = 0.0f, Top = 0.0f, Right = 0.0f, Bottom = 0.0f;

    bool operator==(const SafeAreaInsets&) const = default;
    // The safe part of a viewport of `size` pixels as fractions of it, origin bottom-left: the
    // lower-left corner, then the upper-right one. Insets that leave nothing count as none.
    glm::vec2 MinFraction(glm::ivec2 size) const;
    glm::vec2 MaxFraction(glm::ivec2 size) const;
};

// Navigation input from keys or gamepad buttons: arrows or d-pad, Enter or A, Escape or B, and
// the pause key (P, Pause, gamepad Start).
enum class ENavigation { Up, Down, Left, Right, Submit, Cancel, Pause };

// The keys the game knows, whatever the platform calls them. Each platform turns its own key
// codes into these and hands them to Input::PressKey, so every platform means the same by a key.
enum class EKey { Up, Down, Left, Right, Enter, Space, Escape, Back, P, Pause, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9 };

// The gamepad buttons the game knows (standard layout: A is the bottom face button).
enum class EGamepadButton { A, B, Start, Back, DpadUp, DpadDown, DpadLeft, DpadRight };

// The input of one frame, written by the platform at the start of the frame (or by a test) and
// read by everything after it. Mouse button 0 is the primary pointer; a touch is not also
// reported as a mouse press.
class Input {
public:
    // Platform side: called once per frame before the events of the frame are applied.
    void BeginFrame();
    void SetMousePosition(glm::vec2 position) { _mousePosition = position; }
    void SetMouseButton(int button, bool down);
    void AddTouch(const Touch& touch) { _touches.push_back(touch); }
    // Replaces the touch with the same Id (a finger that moved or lifted), or adds it.
    void SetTouch(const Touch& touch);
    void PressNavigation(ENavigation key);
    // A key went down: arrows navigate, Enter and Space submit, Escape and Back cancel, P and
    // Pause pause, the digits 1 to 9 are the frame's digit.
    void PressKey(EKey key);
    // A gamepad button went down: the d-pad navigates, A submits, B and Back cancel, Start pauses.
    void PressGamepadButton(EGamepadButton button);
    // The window or page lost the input focus, was minimised or hidden this frame.
    void LoseFocus() { _focusLost = true; }
    void SetViewportSize(glm::ivec2 size) { _viewportSize = size; }
    void SetSafeArea(const SafeAreaInsets& insets) { _safeArea = insets; }

    // Game side.
    glm::vec2 MousePosition() const { return _mousePosition; }
    bool GetMouseButton(int button) const { return Valid(button) && _held[button]; }
    bool GetMouseButtonDown(int button) const { return Valid(button) && _pressed[button]; }
    bool GetMouseButtonUp(int button) const { return Valid(button) && _released[button]; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return _touches; }
    bool GetNavigationDown(ENavigation key) const { return _navigation[static_cast<int>(key)]; }
    // The digit key (1 to 9) pressed this frame, the last one when several were; 0 when none.
    int DigitDown() const { return _digit; }
    bool FocusLost() const { return _focusLost; }
    glm::ivec2 ViewportSize() const { return _viewportSize; }
    // The viewport's unsafe edges this frame (the platform's IPlatform::SafeArea).
    const SafeAreaInsets& SafeArea() const { return _safeArea; }

private:
    static constexpr int ButtonCount = 3;
    static bool Valid(int button) { return button >= 0 && button < ButtonCount; }

    glm::vec2 _mousePosition{0.0f};
    bool _held[ButtonCount] = {};
    bool _pressed[ButtonCount] = {};
    bool _released[ButtonCount] = {};
    bool _navigation[7] = {};
    int _digit = 0;
    bool _focusLost = false;
    std::vector<Touch> _touches;
    glm::ivec2 _viewportSize{1080, 1920};
    SafeAreaInsets _safeArea{};
};

} // namespace engine

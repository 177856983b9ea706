#pragma once
#include "engine/core/Input.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Pointer and key events as the page delivers them (between two animation frames), held until
// the next frame applies them to the Input. Positions are in drawable pixels, origin
// bottom-left.
//
// Two rules keep every tap counted exactly once:
// - mouse events that arrive within TouchMouseWindowMs of a touch are dropped: they are the
//   browser's emulation of that touch, should it send any;
// - Apply stops before an event that would end a press begun in the same frame (a button
//   released, a touch lifted) and keeps the rest for the next frame, so a tap whose down and up
//   both land between two frames is still seen pressed for one frame.
class BrowserEventQueue {
public:
    static constexpr double TouchMouseWindowMs = 800.0;

    void PushMouseMove(glm::vec2 position, double timeMs);
    void PushMouseButton(int button, bool down, glm::vec2 position, double timeMs);
    // `phase` Began, Moved, Ended or Canceled.
    void PushTouch(long long id, Touch::EPhase phase, glm::vec2 position, double timeMs);
    void PushNavigation(ENavigation key);
    void PushKey(EKey key);
    // The page was hidden or lost the focus.
    void PushFocusLoss();

    // After input.BeginFrame(): applies the queued events in order, as far as the rule above lets.
    void Apply(Input& input);
    size_t Pending() const { return _events.size(); }

private:
    enum class EKind { MouseMove, MouseButton, Touch, Navigation, Key, FocusLoss };
    struct Event {
        EKind Kind;
        glm::vec2 Position{0.0f};
        int Button = 0;
        bool Down = false;
        long long TouchId = 0;
        Touch::EPhase Phase = Touch::EPhase::Began;
        ENavigation Navigation = ENavigation::Submit;
        EKey Key = EKey::Enter;
    };
    bool FromTouch(double timeMs) const { return _lastTouchMs >= 0.0 && timeMs - _lastTouchMs < TouchMouseWindowMs; }

    std::vector<Event> _events;
    std::unordered_map<long long, glm::vec2> _touchPositions;
    double _lastTouchMs = -1.0;
};

// The game's key for a DOM KeyboardEvent.key, as on the desktop: arrows, Enter, space, Escape,
// "p" or "P", Pause, the digits 1 to 9 (also from the number pad, which reports the same key).
// None for other keys.
std::optional<EKey> KeyForDomKey(std::string_view domKey);
// The navigation that key stands for (Input::PressKey's mapping), none for the digits and others.
std::optional<ENavigation> NavigationForKey(std::string_view domKey);

// A point in CSS pixels from the canvas's top-left corner, in drawable pixels from its
// bottom-left corner.
glm::vec2 CanvasToDrawable(glm::vec2 cssPoint, glm::vec2 cssSize, glm::ivec2 drawableSize);
// The backing store a canvas needs to be sharp: its CSS size times the device pixel ratio, at
// least one pixel each way.
glm::ivec2 BackingSize(glm::vec2 cssSize, double devicePixelRatio);

} // namespace engine

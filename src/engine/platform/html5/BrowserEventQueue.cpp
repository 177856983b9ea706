/*
 * Buffers page events and replays them into Input once a frame, and converts DOM keys, canvas
 * points and canvas sizes to the engine's terms. The Push methods append to _events, and Apply
 * consumes a prefix of it, leaving the rest for the next frame. _lastTouchMs links touches to the
 * mouse filter, and _touchPositions carries each finger's last position across frames so that
 * moves can be given as deltas.
 */
#include "engine/platform/html5/BrowserEventQueue.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BrowserEventQueue::PushMouseMove(glm::vec2 position, double timeMs) {
    // Both kinds of event must use the same clock: after a touch at 1000 ms, a mouse event at 1799
    // is dropped and one at 1800 is kept.
    if (FromTouch(timeMs)) return;
    _events.push_back({.Kind = EKind::MouseMove, .Position = position});
}

void BrowserEventQueue::PushMouseButton(int button, bool down, glm::vec2 position, double timeMs) {
    if (FromTouch(timeMs)) return;
    _events.push_back({.Kind = EKind::MouseButton, .Position = position, .Button = button, .Down = down});
}

void BrowserEventQueue::PushTouch(long long id, Touch::EPhase phase, glm::vec2 position, double timeMs) {
    // Set for every phase, so the window in which mouse events are dropped restarts at the lift,
    // not just at the press.
    _lastTouchMs = timeMs;
    _events.push_back({.Kind = EKind::Touch, .Position = position, .TouchId = id, .Phase = phase});
}

void BrowserEventQueue::PushNavigation(ENavigation key) { _events.push_back({.Kind = EKind::Navigation, .Navigation = key}); }

void BrowserEventQueue::PushKey(EKey key) { _events.push_back({.Kind = EKind::Key, .Key = key}); }

void BrowserEventQueue::PushFocusLoss() { _events.push_back({.Kind = EKind::FocusLoss}); }

void BrowserEventQueue::Apply(Input& input) {
    size_t applied = 0;
    for (; applied < _events.size(); ++applied) {
        const Event& e = _events[applied];
        if (e.Kind == EKind::MouseButton) {
            // Stopping, rather than skipping this event, keeps everything queued behind the
            // release in its original order.
            if (!e.Down && input.GetMouseButtonDown(e.Button)) break;
            input.SetMousePosition(e.Position);
            input.SetMouseButton(e.Button, e.Down);
        } else if (e.Kind == EKind::MouseMove) {
            input.SetMousePosition(e.Position);
        } else if (e.Kind == EKind::Navigation) {
            input.PressNavigation(e.Navigation);
        } else if (e.Kind == EKind::Key) {
            input.PressKey(e.Key);
        } else if (e.Kind == EKind::FocusLoss) {
            input.LoseFocus();
        } else {
            const bool ends = e.Phase == Touch::EPhase::Ended || e.Phase == Touch::EPhase::Canceled;
            const auto& touches = input.Touches();
            const auto current = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.Id == e.TouchId; });
            const bool known = current != touches.end();
            // This finger has already ended in the current frame. A new press that reuses its id
            // must wait, or it would overwrite the lift before anyone reads it.
            if (known && (current->Phase == Touch::EPhase::Ended || current->Phase == Touch::EPhase::Canceled)) break;
            if (ends && known && current->Phase == Touch::EPhase::Began) break;
            if (!known && e.Phase != Touch::EPhase::Began) continue; // a finger we never saw go down
            Touch touch;
            touch.Id = e.TouchId;
            touch.Position = e.Position;
            const auto last = _touchPositions.find(e.TouchId);
            // From (100, 200), moves to (110, 205) and then (115, 205) in one frame give deltas
            // (10, 5) and (5, 0), added up below to (15, 5).
            touch.DeltaPosition = e.Phase == Touch::EPhase::Began || last == _touchPositions.end() ? glm::vec2(0.0f) : e.Position - last->second;
            touch.Phase = e.Phase;
            // Several moves in one frame add up to one; a finger that went down this frame stays Began.
            if (known && e.Phase == Touch::EPhase::Moved && current->Phase == Touch::EPhase::Moved)
                touch.DeltaPosition += current->DeltaPosition;
            // Passing on Moved would hide the press from this frame's readers. The new position is
            // still stored, so the next delta starts from there.
            if (known && e.Phase == Touch::EPhase::Moved && current->Phase == Touch::EPhase::Began) {
                touch.Phase = Touch::EPhase::Began;
                touch.DeltaPosition = glm::vec2(0.0f);
            }
            input.SetTouch(touch);
            if (ends)
                _touchPositions.erase(e.TouchId);
            else
                _touchPositions[e.TouchId] = e.Position;
        }
    }
    // Events skipped with continue count as applied and go too; the one that stopped the loop
    // becomes the first of the next frame.
    _events.erase(_events.begin(), _events.begin() + static_cast<std::ptrdiff_t>(applied));
}

std::optional<EKey> KeyForDomKey(std::string_view key) {
    if (key == "ArrowUp") return EKey::Up;
    if (key == "ArrowDown") return EKey::Down;
    if (key == "ArrowLeft") return EKey::Left;
    if (key == "ArrowRight") return EKey::Right;
    if (key == "Enter") return EKey::Enter;
    if (key == " ") return EKey::Space;
    if (key == "Escape") return EKey::Escape;
    if (key == "p" || key == "P") return EKey::P;
    if (key == "Pause") return EKey::Pause;
    // Relies on EKey listing the digits consecutively: "5" gives Digit1 + 4.
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '9')
        return static_cast<EKey>(static_cast<int>(EKey::Digit1) + (key[0] - '1'));
    return std::nullopt;
}

std::optional<ENavigation> NavigationForKey(std::string_view key) {
    const auto mapped = KeyForDomKey(key);
    if (!mapped) return std::nullopt;
    // Presses the key on a throwaway Input and asks which navigation went down, so the mapping
    // stays in Input alone.
    Input probe;
    probe.PressKey(*mapped);
    for (ENavigation n : {ENavigation::Up, ENavigation::Down, ENavigation::Left, ENavigation::Right, ENavigation::Submit,
                          ENavigation::Cancel, ENavigation::Pause})
        if (probe.GetNavigationDown(n)) return n;
    return std::nullopt;
}

glm::vec2 CanvasToDrawable(glm::vec2 cssPoint, glm::vec2 cssSize, glm::ivec2 drawableSize) {
    const glm::vec2 size(std::max(cssSize.x, 1.0f), std::max(cssSize.y, 1.0f));
    const glm::vec2 drawable(drawableSize);
    // DOM y grows downwards, hence the subtraction. With a 360x640 canvas and a 1080x1920
    // drawable, (90, 160) becomes (270, 1440).
    return {cssPoint.x * drawable.x / size.x, drawable.y - cssPoint.y * drawable.y / size.y};
}

glm::ivec2 BackingSize(glm::vec2 cssSize, double devicePixelRatio) {
    // A ratio that is zero, negative or not finite counts as 1. A side of 333.3 at ratio 1.5 is
    // 499.95 and rounds to 500.
    const double ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
    const auto side = [&](float css) { return std::max(1, static_cast<int>(std::lround(std::max(css, 0.0f) * ratio))); };
    return {side(cssSize.x), side(cssSize.y)};
}

} // namespace engine

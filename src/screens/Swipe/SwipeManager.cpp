/*
 * Compares where the primary button went down with where it came up, and reports the direction if
 * the movement has a clear one.
 */
#include "screens/Swipe/SwipeManager.h"

#include <glm/geometric.hpp>

namespace Screens::Swipe {

std::optional<Swipe> ClassifySwipe(glm::vec2 swipe, float minLength) {
    const float length = glm::length(swipe);
    // The negated comparison also refuses a NaN length, and the zero check prevents a division by
    // zero when minLength is 0.
    if (!(length >= minLength) || length == 0.0f) return std::nullopt;
    const glm::vec2 n = swipe / length;
    // A component below 0.5 means less than 30 degrees off the other axis: (300, 100) becomes
    // about (0.95, 0.32), Right, while (200, 200) becomes (0.71, 0.71), nothing.
    const bool xNarrow = n.x > -0.5f && n.x < 0.5f;
    const bool yNarrow = n.y > -0.5f && n.y < 0.5f;
    if (n.y > 0 && xNarrow) return Swipe::Up;
    if (n.y < 0 && xNarrow) return Swipe::Down;
    if (yNarrow && n.x < 0) return Swipe::Left;
    if (yNarrow && n.x > 0) return Swipe::Right;
    return std::nullopt;
}

void SwipeManager::Update() {
    if (_input.GetMouseButtonDown(0)) {
        _firstPressPos = _input.MousePosition();
        return;
    }
    if (!_input.GetMouseButtonUp(0)) return;
    _secondPressPos = _input.MousePosition();
    _currentSwipe = _secondPressPos - _firstPressPos;
    if (auto direction = ClassifySwipe(_currentSwipe, MinSwipeLength); direction && OnSwipeDetected)
        OnSwipeDetected(*direction);
}

} // namespace Screens::Swipe

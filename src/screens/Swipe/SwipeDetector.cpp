/*
 * Turns the touch phases of each update into swipe reports. Two positions carry the state:
 * _fingerUpPosition is the point a movement is measured from, and _fingerDownPosition is the
 * latest point. A touch that begins sets both, so nothing is left over from the previous one.
 */
#include "screens/Swipe/SwipeDetector.h"

#include <cmath>

namespace Screens::Swipe {

void SwipeDetector::Update() {
    for (const engine::Touch& touch : _input.Touches()) {
        switch (touch.Phase) {
        case engine::Touch::EPhase::Began:
            _fingerUpPosition = touch.Position;
            _fingerDownPosition = touch.Position;
            break;
        case engine::Touch::EPhase::Moved:
            // With release-only detection the start point stays untouched here, so the Ended phase
            // measures the whole movement.
            if (DetectSwipeOnlyAfterRelease) break;
            _fingerDownPosition = touch.Position;
            DetectSwipe();
            break;
        case engine::Touch::EPhase::Ended:
            _fingerDownPosition = touch.Position;
            DetectSwipe();
            break;
        default: break;
        }
    }
}

float SwipeDetector::VerticalMovementDistance() const { return std::fabs(_fingerDownPosition.y - _fingerUpPosition.y); }

float SwipeDetector::HorizontalMovementDistance() const {
    return std::fabs(_fingerDownPosition.x - _fingerUpPosition.x);
}

bool SwipeDetector::SwipeDistanceCheckMet() const {
    return VerticalMovementDistance() > MinDistanceForSwipe || HorizontalMovementDistance() > MinDistanceForSwipe;
}

bool SwipeDetector::IsVerticalSwipe() const { return VerticalMovementDistance() > HorizontalMovementDistance(); }

// A distance of exactly MinDistanceForSwipe is not enough, and equal distances on both axes count
// as horizontal. With the default of 20, a move of (15, 25) is reported as Up.
void SwipeDetector::DetectSwipe() {
    if (!SwipeDistanceCheckMet()) return;
    if (IsVerticalSwipe())
        SendSwipe(_fingerDownPosition.y - _fingerUpPosition.y > 0 ? ESwipeDirection::Up : ESwipeDirection::Down);
    else
        SendSwipe(_fingerDownPosition.x - _fingerUpPosition.x > 0 ? ESwipeDirection::Right : ESwipeDirection::Left);
    // Measures the next swipe from here. Short moves return earlier and keep the old start, so
    // they add up until they pass the limit.
    _fingerUpPosition = _fingerDownPosition;
}

void SwipeDetector::SendSwipe(ESwipeDirection direction) {
    const SwipeData data{.StartPosition = _fingerDownPosition, .EndPosition = _fingerUpPosition, .Direction = direction};
    if (OnSwipe) OnSwipe(data);
}

} // namespace Screens::Swipe

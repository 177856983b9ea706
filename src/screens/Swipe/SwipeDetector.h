#pragma once
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"

namespace Screens::Swipe {

enum class ESwipeDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

struct SwipeData {
    glm::vec2 StartPosition{0.0f};
    glm::vec2 EndPosition{0.0f};
    ESwipeDirection Direction = ESwipeDirection::Up;
};

// Reports swipes of touches: while a finger moves (unless only releases count) and when it is
// lifted, a movement longer than minDistanceForSwipe since the last report is a swipe along its
// dominant axis. A long move can report several swipes in a row.
class SwipeDetector final : public engine::Behaviour {
public:
    explicit SwipeDetector(const engine::Input& input) : _input(input) {}

    bool DetectSwipeOnlyAfterRelease = false;
    float MinDistanceForSwipe = 20.0f;
    std::function<void(const SwipeData&)> OnSwipe = [](const SwipeData&) {};

    void Update() override;

private:
    void DetectSwipe();
    float VerticalMovementDistance() const;
    float HorizontalMovementDistance() const;
    bool SwipeDistanceCheckMet() const;
    bool IsVerticalSwipe() const;
    void SendSwipe(ESwipeDirection direction);

    const engine::Input& _input;
    glm::vec2 _fingerDownPosition{0.0f};
    glm::vec2 _fingerUpPosition{0.0f};
};

} // namespace Screens::Swipe

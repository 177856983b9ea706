#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"

namespace Screens::Swipe {

enum class Swipe { Up = 0, Down = 1, Left = 2, Right = 3 };

// Classifies a swipe vector (second press minus first): nothing when shorter than minLength or
// diagonal; otherwise the direction whose axis dominates (|other component| < 0.5 once
// normalised).
std::optional<Swipe> ClassifySwipe(glm::vec2 swipe, float minLength);

// Reports one swipe of the primary pointer per press: from where it went down to where it came
// up, when it is long enough and not diagonal.
class SwipeManager final : public engine::Behaviour {
public:
    explicit SwipeManager(const engine::Input& input) : _input(input) {}

    float MinSwipeLength = 200.0f;
    std::function<void(Swipe)> OnSwipeDetected;

    void Update() override;

private:
    const engine::Input& _input;
    glm::vec2 _firstPressPos{0.0f};
    glm::vec2 _secondPressPos{0.0f};
    glm::vec2 _currentSwipe{0.0f};
};

} // namespace Screens::Swipe

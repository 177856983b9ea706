#pragma once
#include <glm/gtc/quaternion.hpp>

namespace ECS::Game::Components {

// Reserved: a rotation (identity by default).
struct RotationComponent {
    glm::quat Value{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace ECS::Game::Components

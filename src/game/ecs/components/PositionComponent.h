#pragma once
#include <glm/vec3.hpp>

namespace ECS::Game::Components {

// Reserved: a position in space (distinct from the track index of ECS::Game::Systems).
struct PositionComponent {
    glm::vec3 Value{0.0f};
};

} // namespace ECS::Game::Components

#pragma once
#include <glm/vec2.hpp>

namespace ECS::Game::Components::Input {

// One-frame event entity: the pointer went up here.
struct PointerUpComponent {
    glm::vec2 Position{0.0f};
};

} // namespace ECS::Game::Components::Input

#pragma once
#include <glm/vec2.hpp>

namespace ECS::Game::Components::Input {

// One-frame event entity: the pointer went down here.
struct PointerDownComponent {
    glm::vec2 Position{0.0f};
};

} // namespace ECS::Game::Components::Input

#pragma once
#include <glm/vec2.hpp>

namespace ECS::Game::Components::Input {

// One-frame event entity: the pointer dragged (only Position is filled).
struct PointerDragComponent {
    glm::vec2 Position{0.0f};
    glm::vec2 Delta{0.0f};
};

} // namespace ECS::Game::Components::Input

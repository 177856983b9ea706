#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ECS::Game::Components::Input {

// Put on the character entity beside EventAddComponent<RemapPointComponent>; only Input is filled.
struct RemapPointComponent {
    glm::vec2 Input{0.0f};
    glm::vec3 Position{0.0f};
};

} // namespace ECS::Game::Components::Input

#pragma once
#include <string>

namespace ECS::Game::Components {

// Reserved: the name of a template.
struct PrefabComponent {
    std::string Value;
};

} // namespace ECS::Game::Components

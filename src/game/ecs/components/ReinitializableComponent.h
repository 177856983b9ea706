#pragma once
#include "game/ecs/links/IReinitializable.h"

namespace ECS::Game::Components {

// A view that can reset itself on restart (borrowed).
struct ReinitializableComponent {
    Views::IReinitializable* Value = nullptr;
};

} // namespace ECS::Game::Components

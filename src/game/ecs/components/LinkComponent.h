#pragma once
#include "game/ecs/links/ILinkable.h"

namespace ECS::Game::Components {

// The view of the entity through the common view interface (borrowed: the scene owns the view).
struct LinkComponent {
    Views::ILinkable* View = nullptr;
};

} // namespace ECS::Game::Components

#pragma once
#include "engine/ecs/Entity.h"

namespace ECS::Game::Systems {

// The keyboard's place in the pool row (on an entity of its own, made at the first key): Slot is
// the tile's place from the start of the row, -1 before any key; HoldSeconds counts down the
// moment a tile chosen by its number stays lifted before it goes, -1 when none waits;
// Highlighted is the tile shown lifted, or null.
struct PoolCursorComponent {
    int Slot = -1;
    float HoldSeconds = -1.0f;
    engine::ecs::Entity Highlighted;
};

} // namespace ECS::Game::Systems

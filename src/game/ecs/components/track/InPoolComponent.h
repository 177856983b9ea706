#pragma once
namespace ECS::Game::Systems {

// The tile lies in the pool of selectable tiles.
struct InPoolComponent {};

} // namespace ECS::Game::Systems

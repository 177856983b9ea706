#pragma once
namespace ECS::Game::Systems {

// The tile directly before the current gap.
struct LastComponent {};

} // namespace ECS::Game::Systems

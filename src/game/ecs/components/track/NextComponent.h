#pragma once
namespace ECS::Game::Systems {

// The tile directly after the current gap.
struct NextComponent {};

} // namespace ECS::Game::Systems

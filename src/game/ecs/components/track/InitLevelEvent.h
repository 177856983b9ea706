#pragma once
namespace ECS::Game::Systems {

// Event: build the track of the current level.
struct InitLevelEvent {};

} // namespace ECS::Game::Systems

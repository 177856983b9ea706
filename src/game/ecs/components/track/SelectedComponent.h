#pragma once
namespace ECS::Game::Systems {

// Event: the player tapped this pool tile.
struct SelectedComponent {};

} // namespace ECS::Game::Systems

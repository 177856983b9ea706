#pragma once
namespace ECS::Game::Components::Flags {

// On the stage entity while the run is paused: the game clock stands still and the systems that
// take the player's input ignore it (see PauseSystem).
struct PausedComponent {};

} // namespace ECS::Game::Components::Flags

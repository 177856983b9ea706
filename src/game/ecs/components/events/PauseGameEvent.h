#pragma once
namespace ECS::Game::Components::Events {

// Event: the player asks for a pause (the pause button). Granted or refused by PauseSystem.
struct PauseGameEvent {};

} // namespace ECS::Game::Components::Events

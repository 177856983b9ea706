#pragma once
namespace ECS::Game::Components::Events {

// Event: restart the current level.
struct RestartGameEvent {};

} // namespace ECS::Game::Components::Events

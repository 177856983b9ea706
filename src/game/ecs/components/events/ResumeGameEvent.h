#pragma once
namespace ECS::Game::Components::Events {

// Event: the paused run goes on (the pause pop-up's Resume and Restart).
struct ResumeGameEvent {};

} // namespace ECS::Game::Components::Events

#pragma once
namespace ECS::Game::Components::Events {

// Event: write the progress record.
struct SaveGameDataEventComponent {};

} // namespace ECS::Game::Components::Events

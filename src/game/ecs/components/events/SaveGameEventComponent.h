#pragma once
namespace ECS::Game::Components::Events {

// Reserved.
struct SaveGameEventComponent {};

} // namespace ECS::Game::Components::Events

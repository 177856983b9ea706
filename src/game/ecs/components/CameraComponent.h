#pragma once
namespace ECS::Game::Components {

// Reserved.
struct CameraComponent {};

} // namespace ECS::Game::Components

#pragma once
namespace ECS::Game::Components {

// Reserved.
struct ShowGameOverComponent {};

} // namespace ECS::Game::Components

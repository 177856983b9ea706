#pragma once
namespace ECS::Game::Components {

// Reserved.
struct InTweenComponent {};

} // namespace ECS::Game::Components

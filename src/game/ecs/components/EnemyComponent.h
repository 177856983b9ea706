#pragma once
namespace ECS::Game::Components {

// Reserved.
struct EnemyComponent {
    float CurrentHealth = 0;
    float StartHealth = 0;
    int EnemyLevel = 0;
};

} // namespace ECS::Game::Components

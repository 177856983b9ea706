#pragma once
namespace ECS::Game::Components {

// Per-level counters; one entity, created zeroed at start.
struct RuntimeDataComponent {
    int CoinsEarnedThisRun = 0;
    float CurrentCoinsMultiplier = 0;
    int TakenFromPoolThisLevel = 0;
};

} // namespace ECS::Game::Components

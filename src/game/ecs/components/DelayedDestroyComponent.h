#pragma once
namespace ECS::Game::Components {

// Destroy the entity and its view once TimePassed (seconds, advanced each tick) reaches Delay.
struct DelayedDestroyComponent {
    float TimePassed = 0;
    float Delay = 0;
};

} // namespace ECS::Game::Components

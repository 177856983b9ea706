#pragma once
namespace ECS::Game::Components::Events {

// One-frame; nothing adds it.
struct TimerTickEventComponent {
    int Second = 0;
};

} // namespace ECS::Game::Components::Events

#pragma once
namespace ECS::Game::Components {

// One-frame; nothing adds it.
struct UpdateColorComponent {
    float ChangeColorTime = 0;
};

} // namespace ECS::Game::Components

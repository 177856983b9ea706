#pragma once
namespace ECS::Game::Components::Flags {

// The track index of the tile the character stands on, and how far (0 to 1) it has walked across it.
struct PlayerComponent {
    int CurrentDominoPositionIndex = 0;
    float OvercomeProgress = 0;
};

} // namespace ECS::Game::Components::Flags

#pragma once
namespace ECS::Game::Systems {

// Index of the place on the track (0, 1, 2, ...); the finish carries the index of the last tile.
struct PositionComponent {
    int Value = 0;
};

} // namespace ECS::Game::Systems

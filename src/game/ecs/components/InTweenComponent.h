#pragma once
namespace ECS::Game::Components {

// A tile flying from the pool into its gap: Remaining seconds until it lands. While any tile
// flies, taps on the pool are not taken and the pool is not refilled.
struct InTweenComponent {
    float Remaining = 0.0f;
};

} // namespace ECS::Game::Components

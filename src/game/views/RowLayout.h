#pragma once
#include "engine/core/Behaviour.h"

namespace ECS::Game::Views {

// Arranges the children of its object in a centred row along the local x axis, Spacing apart,
// in sibling order (the pool's slots). With Columns > 0 the row wraps into a centred grid of
// that many columns, the rows RowSpacing apart going down the local -z axis. Runs every frame,
// so added and removed children close up.
class RowLayout final : public engine::Behaviour {
public:
    float Spacing = 1.0f;
    int Columns = 0;
    float RowSpacing = 2.0f;

    void Update() override { Arrange(); }
    void Arrange();
};

} // namespace ECS::Game::Views

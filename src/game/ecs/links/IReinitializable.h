#pragma once

namespace ECS::Game::Views {

// A view that can reset itself when the level restarts.
class IReinitializable {
public:
    virtual ~IReinitializable() = default;
    virtual void Reinitialize() = 0;
};

} // namespace ECS::Game::Views

#pragma once
namespace engine {
class Transform;
}

namespace ECS::Game::Components {

// Reserved: the pivot transform of the character (borrowed).
struct PlayerPivotComponent {
    engine::Transform* Value = nullptr;
};

} // namespace ECS::Game::Components

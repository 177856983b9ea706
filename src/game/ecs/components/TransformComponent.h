#pragma once
namespace engine {
class Transform;
}

namespace ECS::Game::Components {

// Reserved: a transform of the scene (borrowed).
struct TransformComponent {
    engine::Transform* Value = nullptr;
};

} // namespace ECS::Game::Components

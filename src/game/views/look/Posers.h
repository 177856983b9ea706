#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class OutlineEffect;
} // namespace engine
namespace engine::anim {
class Animator;
}

// Behaviours that pose the procedural models from their animator's state each frame: the look
// of a state lives here, the choice of state in the animator and the views.
namespace ECS::Game::Views::Look {

// A tile: a pop when placed, a dying sway, a lift while highlighted. Poses `Pivot` only.
class TilePoser final : public engine::Behaviour {
public:
    engine::anim::Animator* Animator = nullptr;
    engine::Transform* Pivot = nullptr;
    void Update() override;
};

// The character's limbs (all children of the model root).
class CharacterPoser final : public engine::Behaviour {
public:
    engine::anim::Animator* Animator = nullptr;
    engine::Transform* Body = nullptr;
    engine::Transform* Head = nullptr;
    engine::Transform* ArmLeft = nullptr;
    engine::Transform* ArmRight = nullptr;
    engine::Transform* LegLeft = nullptr;
    engine::Transform* LegRight = nullptr;
    void Update() override;
};

// The chest lid opens once the animator reaches "Open".
class ChestPoser final : public engine::Behaviour {
public:
    engine::anim::Animator* Animator = nullptr;
    engine::Transform* Lid = nullptr;
    void Update() override;
};

// Turns its object to face the same way as the camera (labels stay readable).
class FaceCamera final : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Target;
    void Update() override;
};

} // namespace ECS::Game::Views::Look

#pragma once
#include <glm/vec3.hpp>

#include "game/ecs/links/LinkableView.h"

namespace engine::anim {
class Animator;
}

namespace ECS::Game::Views {

// The finish at the end of the track: a chest that opens when the level is completed.
class FinishView final : public LinkableView {
public:
    engine::anim::Animator* ChestAnimation = nullptr;
    // The chest model (under the view), or none.
    engine::Transform* Chest = nullptr;

    // Local position (x, 0, z); on an even index the chest is turned by 20 degrees.
    void SetPosition(float z, float x, int positionIndex);
    void OnFinish();
    // Where the character stands to open the chest, in world space: just in front of it.
    glm::vec3 ApproachPoint() const;
};

} // namespace ECS::Game::Views

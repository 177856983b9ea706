/*
 * Places the finish, gives the character its stopping point and triggers the opening;
 * ApproachPoint is meaningful only after SetPosition.
 */
#include "game/views/FinishView.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

namespace ECS::Game::Views {

void FinishView::SetPosition(float z, float x, int positionIndex) {
    GetTransform().SetLocalPosition({x, 0.0f, z});
    if (positionIndex % 2 == 0) GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(20.0f), glm::vec3(0, 1, 0)));
}

glm::vec3 FinishView::ApproachPoint() const {
    const engine::Transform& at = Chest ? *Chest : GetTransform();
    // The direction is the view's, not the chest's, so it follows the turn made in SetPosition.
    return at.Position() - GetTransform().Forward() * 1.05f;
}

void FinishView::OnFinish() {
    if (ChestAnimation) ChestAnimation->SetTrigger("OnOpen");
}

} // namespace ECS::Game::Views

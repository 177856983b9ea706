/*
 * Feeds the scene's frame time to the animator in each update; without a scene, nothing advances.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine::anim {

void Animator::Update() {
    if (Scene* scene = GetGameObject().GetScene()) Advance(scene->Manager().GetTime().DeltaTime());
}

} // namespace engine::anim

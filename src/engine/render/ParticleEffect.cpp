/*
 * Feeds the object's current position and rotation, with the frame's time step, to the simulation.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

void ParticleEffect::Awake() {
    // Play only marks the start; the burst comes out in the next Update.
    if (PlayOnAwake) Play();
}

void ParticleEffect::Burst(int count) {
    const Transform& t = GetTransform();
    Simulation.Emit(count, t.Position(), t.Rotation());
}

void ParticleEffect::Update() {
    const float dt = GetGameObject().GetScene()->Manager().GetTime().DeltaTime();
    const Transform& t = GetTransform();
    Simulation.Update(dt, t.Position(), t.Rotation());
}

} // namespace engine

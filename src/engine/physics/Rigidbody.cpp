/*
 * Registers a body with its physics world while enabled and moves it one fixed step at a time.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

Rigidbody::Rigidbody(PhysicsWorld& world) : _world(&world) {}

Rigidbody::~Rigidbody() {
    if (_registered && _world) _world->Unregister(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic) _velocity = glm::vec3(0.0f);
    _kinematic = kinematic;
}

void Rigidbody::OnEnable() {
    if (!_world || _registered) return;
    _world->Register(*this);
    _registered = true;
}

void Rigidbody::OnDisable() {
    if (!_world || !_registered) return;
    _world->Unregister(*this);
    _registered = false;
}

void Rigidbody::Integrate(float dt, glm::vec3 gravity) {
    if (_kinematic) return;
    // Velocity changes first and the new value moves the body: from rest, gravity -9.81 and dt
    // 0.02 give a y velocity of -0.1962 and a drop of 0.003924.
    if (_useGravity) _velocity += gravity * dt;
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + _velocity * dt);
}

} // namespace engine::physics

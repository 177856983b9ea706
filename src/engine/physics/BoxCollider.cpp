/*
 * Ties a box to its physics world: enabling registers it, disabling or destruction takes it out,
 * and a changed box marks the world's stored boxes stale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

BoxCollider::BoxCollider(PhysicsWorld& world, glm::vec3 center, glm::vec3 size)
    : _world(&world), _center(center), _size(size) {}

BoxCollider::~BoxCollider() {
    if (_registered && _world) _world->Unregister(*this);
}

void BoxCollider::SetCenter(glm::vec3 center) {
    _center = center;
    if (_world) _world->MarkStale();
}

void BoxCollider::SetSize(glm::vec3 size) {
    _size = size;
    if (_world) _world->MarkStale();
}

void BoxCollider::OnEnable() {
    if (!_world || _registered) return;
    _world->Register(*this);
    // Set only after Register, which ignores a collider that already has the flag.
    _registered = true;
}

void BoxCollider::OnDisable() {
    if (!_world || !_registered) return;
    _world->Unregister(*this);
    _registered = false;
}

} // namespace engine::physics

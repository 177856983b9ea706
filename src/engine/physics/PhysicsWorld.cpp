#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace engine::physics {

PhysicsWorld::PhysicsWorld(PhysicsDesc desc) : _desc(desc) {
    if (!(_desc.FixedDeltaTime > 0.0f) || !std::isfinite(_desc.FixedDeltaTime))
        throw std::invalid_argument("Physics fixed step must be positive");
    if (_desc.MaxStepsPerFrame < 1) throw std::invalid_argument("Physics steps per frame must be at least 1");
}

PhysicsWorld::~PhysicsWorld() {
    for (auto* collider : _colliders) {
        collider->_world = nullptr;
        collider->_registered = false;
    }
    for (auto* body : _bodies) {
        body->_world = nullptr;
        body->_registered = false;
    }
}

void PhysicsWorld::Register(BoxCollider& collider) {
    // A collider registers itself once, from OnEnable, and keeps the flag: no search needed.
    if (collider._registered) return;
    _colliders.push_back(&collider);
    _boxes.emplace_back();
    _stale = true;
}

void PhysicsWorld::Unregister(BoxCollider& collider) {
    // From the back: the most recent colliders go first more often than not.
    const auto rit = std::find(_colliders.rbegin(), _colliders.rend(), &collider);
    if (rit == _colliders.rend()) return;
    const auto it = std::prev(rit.base());
    _boxes.erase(_boxes.begin() + (it - _colliders.begin()));
    _colliders.erase(it);
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (std::find(_bodies.begin(), _bodies.end(), &body) == _bodies.end()) _bodies.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), &body), _bodies.end());
}

void PhysicsWorld::SyncTransforms() {
    for (size_t i = 0; i < _colliders.size(); ++i) {
        const BoxCollider& c = *_colliders[i];
        _boxes[i] = WorldBox::Make(c.GetTransform().LocalToWorldMatrix(), c._center, c._size);
    }
    _stale = false;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit) {
    const float length = glm::length(ray.Direction);
    if (!(length > 0.0f) || !std::isfinite(length) || !std::isfinite(glm::dot(ray.Origin, ray.Origin))) return false;
    if (_stale) SyncTransforms();

    const Ray unit{ray.Origin, ray.Direction / length};
    float best = INFINITY;
    int bestIndex = -1;
    glm::vec3 bestNormal(0.0f);
    for (size_t i = 0; i < _boxes.size(); ++i) {
        float distance;
        glm::vec3 normal;
        // Strictly nearer only: an equal distance keeps the earlier collider.
        if (_boxes[i].Intersect(unit, best, distance, normal) && distance < best) {
            best = distance;
            bestIndex = static_cast<int>(i);
            bestNormal = normal;
        }
    }
    if (bestIndex < 0) return false;
    hit.Collider = _colliders[static_cast<size_t>(bestIndex)];
    hit.Distance = best;
    hit.Point = unit.GetPoint(best);
    hit.Normal = bestNormal;
    return true;
}

int PhysicsWorld::Advance(float deltaTime) {
    if (deltaTime > 0.0f && std::isfinite(deltaTime)) _accumulator += deltaTime;
    int steps = 0;
    // A small tolerance so that frames of exactly the step length do not drift into skipping.
    const float epsilon = _desc.FixedDeltaTime * 1e-4f;
    while (_accumulator + epsilon >= _desc.FixedDeltaTime && steps < _desc.MaxStepsPerFrame) {
        Step();
        _accumulator -= _desc.FixedDeltaTime;
        ++steps;
    }
    if (_accumulator + epsilon >= _desc.FixedDeltaTime) _accumulator = 0.0f; // capped: drop the backlog
    if (_accumulator < 0.0f) _accumulator = 0.0f;
    _stale = true;
    return steps;
}

void PhysicsWorld::Step() {
    // A body may disable itself or others from nowhere inside Integrate, but iterate over a copy
    // anyway: registration changes during a step must not invalidate the loop.
    const std::vector<Rigidbody*> bodies = _bodies;
    for (auto* body : bodies)
        if (body->_registered) body->Integrate(_desc.FixedDeltaTime, _desc.Gravity);
    _stale = true;
}

} // namespace engine::physics

#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldBox.h"

namespace engine::physics {

class BoxCollider;
class Rigidbody;

struct PhysicsDesc {
    // Seconds of one simulation step (50 Hz).
    float FixedDeltaTime = 0.02f;
    // Steps one Advance may run; time beyond them is dropped, so a long stall does not make the
    // next frames spiral.
    int MaxStepsPerFrame = 8;
    glm::vec3 Gravity{0.0f, -9.81f, 0.0f};
};

// The physics of one application: the enabled box colliders and rigid bodies of every loaded
// scene (they register themselves on enable and leave on disable or destruction), ray casts
// against the colliders, and the fixed-rate stepping of the bodies.
//
// Owned by the application, which calls Advance(Time::DeltaTime()) from its Physics stage, and
// handed to the code that makes colliders and bodies. Components and world may die in either
// order: the world's destruction detaches whatever is still registered.
//
// Collider poses are read from their transforms into a flat array of world-space boxes at the
// first cast after each Advance, after a collider registers, leaves or changes its box, and on
// SyncTransforms(). A collider moved after a cast in the same frame is seen at the new place
// only after SyncTransforms() (or the next Advance).
class PhysicsWorld {
public:
    explicit PhysicsWorld(PhysicsDesc desc = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The nearest collider the ray enters, at any distance, on any layer. A collider whose box
    // holds the ray's origin is not hit (the cast sees past it); a box behind the origin is not
    // hit. Equal distances go to the earlier registered collider. Answers false (hit untouched)
    // when nothing is hit or the direction is zero or not finite.
    bool Raycast(const Ray& ray, RaycastHit& hit);

    // Adds deltaTime (negative counts as 0) to the accumulator and runs as many fixed steps as
    // it holds, at most MaxStepsPerFrame. Answers the number of steps run.
    int Advance(float deltaTime);
    // One step of FixedDeltaTime: every body that is not kinematic gains gravity (if it uses it)
    // and moves by its velocity. There is no collision response: bodies pass through colliders.
    void Step();
    void SyncTransforms();

    const PhysicsDesc& Desc() const { return _desc; }
    glm::vec3 Gravity() const { return _desc.Gravity; }
    void SetGravity(glm::vec3 gravity) { _desc.Gravity = gravity; }
    int ColliderCount() const { return static_cast<int>(_colliders.size()); }
    int BodyCount() const { return static_cast<int>(_bodies.size()); }

    // Called by the components.
    void Register(BoxCollider& collider);
    void Unregister(BoxCollider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void MarkStale() { _stale = true; }

private:
    PhysicsDesc _desc;
    std::vector<BoxCollider*> _colliders; // registration order
    std::vector<WorldBox> _boxes;         // parallel to _colliders
    std::vector<Rigidbody*> _bodies;
    float _accumulator = 0.0f;
    bool _stale = true;
};

} // namespace engine::physics

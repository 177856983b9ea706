#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace engine::physics {

class PhysicsWorld;

// A body moved by the world's fixed steps while enabled on an active object: velocity, and the
// world's gravity when UseGravity. A kinematic body is left where code and tweens put it; turning
// kinematic on stops it (velocity zero), and turning it off lets it fall from rest.
// Each step reads the object's world position, so moves made between steps are kept.
class Rigidbody : public Behaviour {
public:
    explicit Rigidbody(PhysicsWorld& world);
    ~Rigidbody() override;

    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    glm::vec3 Velocity() const { return _velocity; }
    void SetVelocity(glm::vec3 velocity) { _velocity = velocity; }

    PhysicsWorld* World() const { return _world; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    // One step of `dt` seconds under `gravity` (semi-implicit Euler).
    void Integrate(float dt, glm::vec3 gravity);

    PhysicsWorld* _world;
    glm::vec3 _velocity{0.0f};
    bool _kinematic = false;
    bool _useGravity = true;
    bool _registered = false;
};

} // namespace engine::physics

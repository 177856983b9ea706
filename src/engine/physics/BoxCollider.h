#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace engine::physics {

class PhysicsWorld;

// An oriented box in its object's space (center and size before the object's transform, so
// rotation and scale apply). Takes part in ray casts while enabled on an active object.
class BoxCollider : public Behaviour {
public:
    explicit BoxCollider(PhysicsWorld& world, glm::vec3 center = glm::vec3(0.0f), glm::vec3 size = glm::vec3(1.0f));
    ~BoxCollider() override;

    glm::vec3 Center() const { return _center; }
    void SetCenter(glm::vec3 center);
    // Negative components count as their absolute value; a zero one makes the box flat and
    // never hit.
    glm::vec3 Size() const { return _size; }
    void SetSize(glm::vec3 size);

    // Null once the world is gone.
    PhysicsWorld* World() const { return _world; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* _world;
    glm::vec3 _center;
    glm::vec3 _size;
    bool _registered = false;
};

} // namespace engine::physics

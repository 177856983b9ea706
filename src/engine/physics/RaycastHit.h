#pragma once
#include <glm/vec3.hpp>

namespace engine::physics {

class BoxCollider;

// What a ray cast found. Collider is borrowed: valid until the collider is destroyed (keep a
// Ref<BoxCollider> to hold on to it across frames).
struct RaycastHit {
    BoxCollider* Collider = nullptr;
    glm::vec3 Point{0.0f};
    // Outward face normal at Point, world space, unit length.
    glm::vec3 Normal{0.0f};
    // World units from the ray's origin to Point.
    float Distance = 0.0f;
};

} // namespace engine::physics

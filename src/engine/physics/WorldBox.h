#pragma once
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine::physics {

struct Ray;

// A box collider baked into world space: the inverse of its object's local-to-world matrix (so
// rotation, any scale and even the shear of a rotated child under a non-uniformly scaled
// parent are exact), its box in local space, and a bounding sphere for early rejection.
// A box whose matrix cannot be inverted (a zero scale) has no volume and is never hit.
struct WorldBox {
    glm::mat3 WorldToLocal{1.0f};
    glm::vec3 WorldToLocalOffset{0.0f};
    glm::vec3 LocalMin{-0.5f};
    glm::vec3 LocalMax{0.5f};
    glm::vec3 SphereCenter{0.0f};
    float SphereRadius = 0.0f;
    bool Valid = false;

    static WorldBox Make(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size);

    // Where a ray with unit Direction enters the box, at or beyond its origin. A ray starting
    // inside the box does not hit it (it sees what lies beyond), nor does a box behind it.
    // On a hit, `distance` and `normal` (outward, unit) are written.
    bool Intersect(const Ray& unitRay, float maxDistance, float& distance, glm::vec3& normal) const;
};

} // namespace engine::physics

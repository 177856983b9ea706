#include "engine/physics/WorldBox.h"

#include "engine/physics/Ray.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine::physics {

WorldBox WorldBox::Make(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size) {
    WorldBox box;
    const glm::vec3 half = glm::abs(size) * 0.5f;
    box.LocalMin = center - half;
    box.LocalMax = center + half;

    const glm::mat3 linear(localToWorld);
    const float det = glm::determinant(linear);
    if (!std::isfinite(det) || std::abs(det) < 1e-12f || half.x == 0.0f || half.y == 0.0f || half.z == 0.0f)
        return box; // no volume: never hit

    box.WorldToLocal = glm::inverse(linear);
    const glm::vec3 translation(localToWorld[3]);
    box.WorldToLocalOffset = -(box.WorldToLocal * translation);

    // The sphere through the farthest corner; under shear the four half-diagonals differ.
    const glm::vec3 a = linear[0] * half.x, b = linear[1] * half.y, c = linear[2] * half.z;
    const float diagonal = std::max(std::max(glm::length(a + b + c), glm::length(a + b - c)),
                                    std::max(glm::length(a - b + c), glm::length(a - b - c)));
    box.SphereCenter = glm::vec3(localToWorld * glm::vec4(center, 1.0f));
    box.SphereRadius = diagonal;
    box.Valid = true;
    return box;
}

bool WorldBox::Intersect(const Ray& ray, float maxDistance, float& distance, glm::vec3& normal) const {
    if (!Valid) return false;

    // Sphere test: cheap rejection of boxes off the line, behind the origin, or farther than the
    // best hit so far. An origin inside the sphere always goes on to the exact test.
    const glm::vec3 toCenter = SphereCenter - ray.Origin;
    const float along = glm::dot(toCenter, ray.Direction);
    const float centerDistance2 = glm::dot(toCenter, toCenter);
    const float radius2 = SphereRadius * SphereRadius;
    if (centerDistance2 > radius2) {
        if (along < 0.0f) return false;
        if (centerDistance2 - along * along > radius2) return false;
        if (along - SphereRadius > maxDistance) return false;
    }

    // Slabs in the box's local space. The map is affine, so the ray parameter is the same in both
    // spaces and stays a world distance because the world direction is unit length.
    const glm::vec3 o = WorldToLocal * ray.Origin + WorldToLocalOffset;
    const glm::vec3 d = WorldToLocal * ray.Direction;
    float tNear = -INFINITY, tFar = INFINITY;
    int nearAxis = -1;
    float nearSign = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(d[axis]) < 1e-12f) {
            if (o[axis] < LocalMin[axis] || o[axis] > LocalMax[axis]) return false;
            continue;
        }
        const float inv = 1.0f / d[axis];
        float t0 = (LocalMin[axis] - o[axis]) * inv;
        float t1 = (LocalMax[axis] - o[axis]) * inv;
        float sign = -1.0f; // entering through the min face: outward normal points to -axis
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.0f;
        }
        if (t0 > tNear) {
            tNear = t0;
            nearAxis = axis;
            nearSign = sign;
        }
        tFar = std::min(tFar, t1);
        if (tNear > tFar) return false;
    }
    if (nearAxis < 0 || tNear < 0.0f || tNear > maxDistance) return false;

    // The face normal maps to world space by the inverse transpose: a row of WorldToLocal.
    const glm::vec3 row(WorldToLocal[0][nearAxis], WorldToLocal[1][nearAxis], WorldToLocal[2][nearAxis]);
    distance = tNear;
    normal = glm::normalize(row) * nearSign;
    return true;
}

} // namespace engine::physics

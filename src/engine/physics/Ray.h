#pragma once
#include <glm/vec3.hpp>

namespace engine::physics {

// A half-line in world space, the one ray type of the engine: physics casts it and the
// renderer's cameras make it from screen points (with a unit direction). Direction need not be
// normalised; casts normalise it and measure distances in world units along it. GetPoint
// measures in lengths of Direction, which are world units when it is unit length.
struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

} // namespace engine::physics

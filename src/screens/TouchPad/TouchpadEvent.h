#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Screens::TouchPad {

// What the touch pad needs of a pointer event: the screen position (pixels, origin bottom-left)
// and the world position of the pointer's current raycast hit.
struct TouchpadEvent {
    glm::vec2 Position{0.0f};
    glm::vec3 RaycastWorldPosition{0.0f};
};

} // namespace Screens::TouchPad

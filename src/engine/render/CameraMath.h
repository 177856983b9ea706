#pragma once
#include "engine/physics/Ray.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

enum class EProjection { Perspective, Orthographic };

// The optics of a camera. Angles in degrees; OrthographicSize is half the view height in world
// units. The scene is left-handed: the camera looks along its +Z, +Y up.
struct CameraLens {
    EProjection Projection = EProjection::Perspective;
    float FieldOfView = 60.0f; // vertical
    float OrthographicSize = 5.0f;
    float Near = 0.3f;
    float Far = 1000.0f;
};

namespace CameraMath {

glm::mat4 Projection(const CameraLens& lens, float aspect);
// The view matrix of a camera at `position` turned by `rotation` (scale ignored).
glm::mat4 View(glm::vec3 position, const glm::quat& rotation);
// Screen point in pixels, origin bottom-left of the framebuffer; `viewport` x, y, width, height.
physics::Ray ScreenPointToRay(const glm::mat4& view, const glm::mat4& projection, const glm::ivec4& viewport, glm::vec2 screen);
// Pixels (origin bottom-left) and, in z, the distance in front of the camera along its view axis
// (negative behind it).
glm::vec3 WorldToScreenPoint(const glm::mat4& view, const glm::mat4& projection, const glm::ivec4& viewport,
                             glm::vec3 world);

} // namespace CameraMath
} // namespace engine

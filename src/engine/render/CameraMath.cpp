/*
 * Converts between world space and framebuffer pixels for a left-handed camera whose clip depth
 * runs from -1 to 1. WorldToScreenPoint applies the view and projection matrices in turn,
 * ScreenPointToRay inverts their product.
 */
#include "engine/render/CameraMath.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::CameraMath {

glm::mat4 Projection(const CameraLens& lens, float aspect) {
    aspect = std::max(aspect, 1e-4f);
    const float nearPlane = std::max(lens.Near, 1e-4f);
    const float farPlane = std::max(lens.Far, nearPlane + 1e-3f);
    if (lens.Projection == EProjection::Orthographic) {
        const float h = lens.OrthographicSize, w = h * aspect;
        return glm::orthoLH_NO(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(std::clamp(lens.FieldOfView, 1.0f, 179.0f)), aspect, nearPlane, farPlane);
}

glm::mat4 View(glm::vec3 position, const glm::quat& rotation) {
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::normalize(rotation));
    return glm::inverse(world);
}

physics::Ray ScreenPointToRay(const glm::mat4& view, const glm::mat4& projection, const glm::ivec4& viewport, glm::vec2 screen) {
    const glm::vec2 size(std::max(viewport.z, 1), std::max(viewport.w, 1));
    // Maps the viewport to -1..1: with x 100 and width 800, pixel 500 gives 400 / 800 * 2 - 1 = 0.
    const glm::vec2 ndc = (screen - glm::vec2(viewport.x, viewport.y)) / size * 2.0f - 1.0f;
    const glm::mat4 inverse = glm::inverse(projection * view);
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // A perspective inverse leaves w other than 1, so the division is needed to get world
    // positions. The ray starts on the near plane, not at the camera.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

glm::vec3 WorldToScreenPoint(const glm::mat4& view, const glm::mat4& projection, const glm::ivec4& viewport,
                             glm::vec3 world) {
    const glm::vec4 eye = view * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projection * eye;
    // Only a w near zero is replaced; a negative one stays, so points behind a perspective camera
    // come out mirrored and only the returned z tells them apart.
    const float w = std::abs(clip.w) > 1e-7f ? clip.w : 1e-7f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const glm::vec2 screen = (ndc * 0.5f + 0.5f) * glm::vec2(viewport.z, viewport.w) + glm::vec2(viewport.x, viewport.y);
    return {screen, eye.z};
}

} // namespace engine::CameraMath

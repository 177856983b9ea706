/*
 * Derives matrices, pixel viewport and screen conversions from the transform, lens and viewport
 * rectangle, with the maths left to CameraMath. Nothing is cached, so each call reflects the
 * current fields and the size last given to SetTargetSize.
 */
#include "engine/render/Camera.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Camera::SetTargetSize(glm::ivec2 size) { _targetSize = glm::max(size, glm::ivec2(1)); }

glm::ivec4 Camera::PixelViewport() const {
    const glm::vec2 size(_targetSize);
    const glm::vec2 min = glm::clamp(NormalizedViewport.Min, 0.0f, 1.0f) * size;
    const glm::vec2 max = glm::clamp(NormalizedViewport.Max, 0.0f, 1.0f) * size;
    const glm::ivec2 origin(std::lround(min.x), std::lround(min.y));
    // Subtracting rounded edges makes neighbouring viewports meet: halves of a 101 pixel width
    // cover 0 to 51 and 51 to 101. The minimum of 1 keeps Aspect from dividing by zero.
    const glm::ivec2 extent(std::max(1L, std::lround(max.x) - origin.x), std::max(1L, std::lround(max.y) - origin.y));
    return {origin, extent};
}

float Camera::Aspect() const {
    const glm::ivec4 vp = PixelViewport();
    return static_cast<float>(vp.z) / static_cast<float>(vp.w);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    return CameraMath::View(t.Position(), t.Rotation());
}

glm::mat4 Camera::ProjectionMatrix() const { return CameraMath::Projection(Lens, Aspect()); }

RenderView Camera::MakeView() const {
    return {ViewMatrix(), ProjectionMatrix(), GetTransform().Position(), PixelViewport()};
}

physics::Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    return CameraMath::ScreenPointToRay(ViewMatrix(), ProjectionMatrix(), PixelViewport(), screenPoint);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    return CameraMath::WorldToScreenPoint(ViewMatrix(), ProjectionMatrix(), PixelViewport(), worldPoint);
}

} // namespace engine

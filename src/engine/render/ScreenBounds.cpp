/*
 * Finds the axis-aligned screen rectangle of meshes or of a UI element by growing a rectangle
 * around its corner points.
 */
#include "engine/render/ScreenBounds.h"

#include <algorithm>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

std::optional<Rect> MeshScreenBounds(const GameObject& root, const Camera& camera) {
    std::optional<Rect> bounds;
    for (const MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>()) {
        const Mesh* mesh = filter->GetMesh().get();
        if (!mesh || mesh->Positions.empty() || !filter->GetGameObject().ActiveInHierarchy()) continue;
        const glm::vec3 low = mesh->BoundsMin(), high = mesh->BoundsMax();
        const glm::mat4 toWorld = filter->GetTransform().LocalToWorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            // Bits 0, 1 and 2 of the corner number pick low or high for x, y and z: corner 5
            // (binary 101) is high x, low y, high z.
            const glm::vec3 local(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z);
            const glm::vec3 screen = camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
            // A single corner at or behind the camera voids the whole result, including the bounds
            // gathered from earlier meshes.
            if (screen.z <= 0.0f) return std::nullopt;
            const glm::vec2 point(screen.x, screen.y);
            bounds = bounds ? Rect{glm::min(bounds->Min, point), glm::max(bounds->Max, point)} : Rect{point, point};
        }
    }
    return bounds;
}

Rect UiScreenRect(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Starts at a real corner, since a zero rectangle would stretch the result to the origin.
    Rect out{glm::vec2(corners[0]), glm::vec2(corners[0])};
    for (const glm::vec3& corner : corners) {
        out.Min = glm::min(out.Min, glm::vec2(corner));
        out.Max = glm::max(out.Max, glm::vec2(corner));
    }
    return out;
}

} // namespace engine

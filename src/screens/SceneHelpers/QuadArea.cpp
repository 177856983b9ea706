/*
 * Works out a wire box from two corner transforms and hands it to a drawing callback, skipping the
 * call while a corner is missing.
 */
#include "screens/SceneHelpers/QuadArea.h"

#include <glm/geometric.hpp>

namespace Screens::SceneHelpers {

std::optional<WireBox> QuadArea::GizmoBox() const {
    const engine::Transform* a = point1.Get();
    const engine::Transform* b = point2.Get();
    if (!a || !b) return std::nullopt;
    const glm::vec3 p1 = a->Position();
    const glm::vec3 p2 = b->Position();
    const glm::vec3 c = (p1 + p2) * 0.5f;
    // Twice the distance from centre to corner: x at 2 and 6 gives 2 * 2 = 4, the same with the
    // corners swapped.
    const float width = 2.0f * glm::distance(c, glm::vec3(p1.x, c.y, c.z));
    const float depth = 2.0f * glm::distance(c, glm::vec3(c.x, c.y, p1.z));
    return WireBox{.Center = c, .Size = {width, 1.0f, depth}, .Color = gizmoColor};
}

void QuadArea::OnDrawGizmos(const std::function<void(const WireBox&)>& drawWireCube) const {
    if (!drawWireCube) return;
    if (const auto box = GizmoBox()) drawWireCube(*box);
}

} // namespace Screens::SceneHelpers

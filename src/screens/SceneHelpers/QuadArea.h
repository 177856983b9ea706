#pragma once
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Color.h"

namespace Screens::SceneHelpers {

// An outline box for the debug drawing.
struct WireBox {
    glm::vec3 Center{0.0f};
    glm::vec3 Size{0.0f};
    engine::Color Color{1.0f};
};

// A ground area between two corner objects of the scene, for picking random points.
class QuadArea final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> point1;
    engine::Ref<engine::Transform> point2;
    engine::Color gizmoColor{0.0f, 1.0f, 0.0f, 1.0f};

    // The outline: centred between the corners, as wide and deep as they are apart and one unit
    // high. Nothing while a corner is missing.
    std::optional<WireBox> GizmoBox() const;
    void OnDrawGizmos(const std::function<void(const WireBox&)>& drawWireCube) const;
};

} // namespace Screens::SceneHelpers

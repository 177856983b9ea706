#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"

namespace engine {

// A silhouette around the mesh of its object (the MeshFilter's), Width pixels wide, drawn while
// enabled and Width > 0.
class OutlineEffect final : public Behaviour {
public:
    float Width = 2.0f;
    Color OutlineColor{1.0f, 0.85f, 0.2f, 1.0f};

    void SetWidth(float width) { Width = width > 0.0f ? width : 0.0f; }
};

} // namespace engine

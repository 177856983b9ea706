#pragma once
#include "engine/core/Rect.h"
#include <array>
#include <glm/vec2.hpp>

#include "engine/core/Transform.h"

namespace engine {

// The transform of a UI object: a rectangle laid out against the parent's rectangle.
// - the anchors (normalised points of the parent rect) give the reference area; the size is the
//   anchors' span of the parent size plus SizeDelta;
// - the pivot (normalised point of the own rect) sits at AnchoredPosition from the anchors'
//   reference point (the anchors interpolated by the pivot).
// A parent that is not a RectTransform counts as an empty rect at its origin. Changing anchors,
// pivot or size keeps the anchored positions of this object and of its rect children.
class RectTransform : public Transform {
public:
    glm::vec2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(glm::vec2 value);
    glm::vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(glm::vec2 value);
    glm::vec2 Pivot() const { return _pivot; }
    void SetPivot(glm::vec2 value);
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(glm::vec2 value);
    // The pivot's offset from the anchors' reference point, in the parent's units.
    glm::vec2 AnchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    // Sets the size along both axes (SizeDelta adjusted for the anchors' span).
    void SetSize(glm::vec2 size);

    // The rect in local space (pivot at the origin); cached with the world values.
    Rect GetRect() const {
        World();
        return _rect;
    }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<glm::vec3, 4> GetWorldCorners() const;

protected:
    void RefreshDerived() const override;

private:
    Rect ParentRect() const;
    glm::vec2 AnchorReference() const;
    template <class F>
    void ChangeLayout(F&& change);

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _sizeDelta{100.0f};
    mutable Rect _rect;
};

} // namespace engine

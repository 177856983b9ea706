#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Batch.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

class Canvas;
struct UiNode;

// A 2D affine map: p -> X * p.x + Y * p.y + Offset.
struct Affine2 {
    glm::vec2 X{1.0f, 0.0f};
    glm::vec2 Y{0.0f, 1.0f};
    glm::vec2 Offset{0.0f};

    glm::vec2 Apply(glm::vec2 p) const { return X * p.x + Y * p.y + Offset; }
    Affine2 Then(const Affine2& local) const { return {Apply(local.X) - Offset, Apply(local.Y) - Offset, Apply(local.Offset)}; }
    // The local map of a transform seen along its parent's Z axis (rotations out of the plane
    // shorten it, as an orthographic view would).
    static Affine2 Of(const Transform& transform);
};

// Four corners on a canvas plane: bottom-left, top-left, top-right, bottom-right.
struct Quad {
    std::array<glm::vec2, 4> P{};
    Rect Bounds() const;
    // Inside or on the edge; a degenerate (zero-area) quad contains nothing.
    bool Contains(glm::vec2 point) const;
};

// Where an object sits on its root canvas's plane. The plane is in pixels for screen-space
// canvases and in the root's local units for world-space canvases.
struct Placement {
    Affine2 ToPlane;
    glm::vec2 Size{0.0f};
    glm::vec2 Pivot{0.0f};
    Rect LocalRect() const { return {-Pivot * Size, (1.0f - Pivot) * Size}; }
    Quad PlaneQuad() const;
    // Whether a plane point falls inside the rectangle (edges included); never for a rectangle
    // squashed to a line.
    bool ContainsPlanePoint(glm::vec2 plane) const;
    // The placement of a child whose transform is `child`.
    Placement Child(const Transform& child) const;
};

// Where `object` sits, or nothing when it is not under an enabled canvas.
std::optional<Placement> Locate(const GameObject& object);
// The placement of a root canvas's own object.
Placement RootPlacement(const Canvas& root);

// Maps between pixels (origin bottom-left) and the plane of `root` (a root canvas). The plane
// point of a world-space canvas is where the camera ray meets the canvas; none when it misses
// or the canvas has no camera. `worldPoint` and `distance` describe the hit for raycast results.
std::optional<glm::vec2> ScreenToPlane(const Canvas& root, glm::vec2 screen, glm::vec3* worldPoint = nullptr,
                                       float* distance = nullptr);
// Pixels of a plane point; none behind the camera.
std::optional<glm::vec2> PlaneToScreen(const Canvas& root, glm::vec2 plane);

// A screen point in the local space of `rect` (pivot at the origin), as the canvas sees it.
std::optional<glm::vec2> ScreenPointToLocalPoint(const RectTransform& rect, glm::vec2 screen);
bool RectangleContainsScreenPoint(const RectTransform& rect, glm::vec2 screen);

// Walks the active objects of a canvas, parents before children (drawing order).
class CanvasVisitor {
public:
    struct Item {
        GameObject& Object;
        const UiNode& Node;
        const Placement& Where;
        const GroupState& Groups;
        const Canvas& SortCanvas; // the canvas whose sorting order applies
        int Depth;                // pre-order index among the visited items of the walk
    };
    virtual ~CanvasVisitor() = default;
    // Whether the walk goes into a nested canvas (which otherwise handles its subtree itself).
    virtual bool EnterNested(const Canvas& nested) = 0;
    // Objects with UI components, in drawing order.
    virtual void Visit(const Item& item) = 0;
    // A RectMask2D's bounds on the plane, around the objects below it.
    virtual void PushClip(const Rect&) {}
    virtual void PopClip() {}
};

void WalkCanvas(Canvas& canvas, CanvasVisitor& visitor);

} // namespace engine::ui

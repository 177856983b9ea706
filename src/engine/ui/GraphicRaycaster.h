#pragma once
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;

// Hit-tests the graphics of the canvas on its object for the event system: every enabled graphic
// that is a raycast target, whose rectangle holds the pointer, inside every RectMask2D above it,
// with all canvas groups above it blocking raycasts. Nested canvases without a raycaster of their
// own are tested with this canvas (with their own sorting order); those with one are left to it.
class GraphicRaycaster : public UiBehaviour {
public:
    // Appends the hits under `eventData.Position` to `results`, in no particular order (the event
    // system sorts the results of all raycasters). `results` is shared by every raycaster of one
    // pointer pass: an override may filter what earlier raycasters put there.
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results);

    Canvas* GetCanvas() const;
    // The camera the canvas is seen through; null for overlay canvases.
    Camera* EventCamera() const;
    // Overlay canvases above every camera; others by their camera's depth.
    int SortOrderPriority() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Bind(UiNode& node, bool on) override { BindField(node.Raycaster, this, on); }
};

} // namespace engine::ui

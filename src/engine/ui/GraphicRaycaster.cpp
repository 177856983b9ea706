/*
 * Finds the graphics under a pointer by projecting it once onto the plane of the root canvas, then
 * walking the canvas with a visitor that tests each item against that one point. Raycast fills in
 * what its hits have in common, and the visitor copies that for each hit and adds the object,
 * sorting order and depth. Enabling and disabling keep the registry's list of raycasters up to
 * date.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <climits>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {
namespace {

class HitVisitor final : public CanvasVisitor {
public:
    // Keeps references to `base` and `results`, so both must outlive the visitor.
    HitVisitor(glm::vec2 plane, const RaycastResult& base, std::vector<RaycastResult>& results)
        : _plane(plane), _base(base), _results(results) {}

    // A disabled raycaster does not count as the nested canvas's own, so that canvas is still
    // entered from here.
    bool EnterNested(const Canvas& nested) override {
        const UiNode* node = UiRegistry::Find(nested.GetGameObject());
        return !(node && node->Raycaster && node->Raycaster->Enabled());
    }

    void Visit(const Item& item) override {
        const Graphic* graphic = item.Node.NodeGraphic;
        if (!graphic || !graphic->RaycastTarget || !graphic->Enabled() || !item.Groups.BlocksRaycasts) return;
        if (_outsideClips > 0 || !item.Where.ContainsPlanePoint(_plane)) return;
        RaycastResult& hit = _results.emplace_back(_base);
        hit.Object = Ref<GameObject>(&item.Object);
        hit.SortingOrder = item.SortCanvas.SortingOrder();
        hit.Depth = item.Depth;
    }

    void PushClip(const Rect& clip) override {
        // Each open clip remembers whether it held the point, so that PopClip takes back exactly
        // what was counted here. With an outer clip that misses and an inner one that holds the
        // point, the count stays 1 until the outer one is popped.
        _clips.push_back(clip.Contains(_plane));
        if (!_clips.back()) ++_outsideClips;
    }
    void PopClip() override {
        if (!_clips.back()) --_outsideClips;
        _clips.pop_back();
    }

private:
    glm::vec2 _plane;
    const RaycastResult& _base;
    std::vector<RaycastResult>& _results;
    std::vector<bool> _clips;
    int _outsideClips = 0;
};

} // namespace

Canvas* GraphicRaycaster::GetCanvas() const {
    const UiNode* node = UiRegistry::Find(GetGameObject());
    return node && node->NodeCanvas && node->NodeCanvas->Enabled() ? node->NodeCanvas : nullptr;
}

Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::SortOrderPriority() const {
    const Canvas* canvas = GetCanvas();
    // Ranks a raycaster without an enabled canvas below the others; a canvas that has no event
    // camera ranks with the overlays.
    if (!canvas) return INT_MIN;
    const Camera* camera = canvas->EventCamera();
    if (canvas->EffectiveRenderMode() == ERenderMode::ScreenSpaceOverlay || !camera) return INT_MAX;
    return camera->Depth;
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas) return;
    RaycastResult base;
    base.Module = this;
    base.ScreenPosition = eventData.Position;
    base.ModulePriority = SortOrderPriority();
    // Also fills in the world position and distance of `base`, so it has to run before the visitor
    // copies `base` into hits.
    const auto plane = ScreenToPlane(canvas->RootCanvas(), eventData.Position, &base.WorldPosition, &base.Distance);
    if (!plane) return;
    if (const Camera* camera = canvas->EventCamera()) base.WorldNormal = -camera->GetTransform().Forward();
    HitVisitor visitor(*plane, base, results);
    WalkCanvas(*canvas, visitor);
}

void GraphicRaycaster::OnEnable() {
    auto& list = UiRegistry::Raycasters();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void GraphicRaycaster::OnDisable() { std::erase(UiRegistry::Raycasters(), this); }

} // namespace engine::ui

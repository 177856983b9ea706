/*
 * Lays out root canvases and turns a canvas's graphics into draw list entries. Nested canvases
 * hold no layout of their own: render mode, scale, pixel rectangle and default font are read from
 * the root, found by climbing through the enabled canvases above. BuildDrawList first updates the
 * root's layout, then walks its own canvas with a DrawVisitor, which maps plane rectangles to
 * screen pixels. Enabling registers the canvas in UiRegistry, and disabling removes it there and
 * from its render link.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/CanvasRenderLink.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::ui {
namespace {

// Draws the graphics of one canvas pass; nested canvases that sort on their own are left out.
class DrawVisitor final : public CanvasVisitor {
public:
    DrawVisitor(UiDrawList& list, const Canvas& root, const Font* font) : _list(list), _root(root), _font(font) {}

    bool EnterNested(const Canvas& nested) override { return !nested.OverrideSorting; }

    void Visit(const Item& item) override {
        Graphic* graphic = item.Node.NodeGraphic;
        if (!graphic || !graphic->Enabled() || item.Groups.Alpha <= 0.0f) return;
        const auto screen = ScreenBounds(item.Where.PlaneQuad());
        if (!screen) return;
        const float localWidth = item.Where.Size.x;
        // Pixels per canvas unit: a graphic 100 units wide that covers 200 pixels gives 2. A zero
        // width cannot be divided by, so the length of the plane's X axis is used instead.
        const float ppu = localWidth > 0.0f ? screen->Size().x / localWidth : glm::length(item.Where.ToPlane.X);
        graphic->Populate(_list, GraphicDraw{*screen, item.Groups.Alpha, ppu, _font});
    }

    void PushClip(const Rect& plane) override {
        const Quad q{{plane.Min, glm::vec2(plane.Min.x, plane.Max.y), plane.Max, glm::vec2(plane.Max.x, plane.Min.y)}};
        // A clip is pushed even when the corners have no screen position, so that the matching
        // PopClip does not remove an outer clip.
        _list.PushClip(ScreenBounds(q).value_or(Rect{}));
    }
    void PopClip() override { _list.PopClip(); }

private:
    // In the screen modes plane coordinates are already pixels. In world space the result is the
    // box around the four projected corners, and one corner that cannot be projected leaves the
    // whole quad without bounds.
    std::optional<Rect> ScreenBounds(const Quad& plane) const {
        if (_root.RenderMode != ERenderMode::WorldSpace) return plane.Bounds();
        Quad screen;
        for (int i = 0; i < 4; ++i) {
            const auto p = PlaneToScreen(_root, plane.P[i]);
            if (!p) return std::nullopt;
            screen.P[i] = *p;
        }
        return screen.Bounds();
    }

    UiDrawList& _list;
    const Canvas& _root;
    const Font* _font;
};

} // namespace

Canvas* Canvas::ParentCanvas() const {
    // The search starts at the parent object and passes over disabled canvases, so disabling a
    // canvas can make the ones below it roots.
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (const UiNode* node = UiRegistry::Find(*o); node && node->NodeCanvas && node->NodeCanvas->Enabled())
            return node->NodeCanvas;
    return nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* up = root->ParentCanvas()) root = up;
    return *root;
}

const Canvas& Canvas::RootCanvas() const { return const_cast<Canvas*>(this)->RootCanvas(); }

int Canvas::SortingOrder() const {
    // Ends at the root at the latest, because a root draws on its own; ParentCanvas is therefore
    // not null inside the loop.
    const Canvas* c = this;
    while (!c->DrawsOnItsOwn()) c = c->ParentCanvas();
    return c->_sortingOrder;
}

float Canvas::ScaleFactor() const { return RootCanvas()._scaleFactor; }

void Canvas::SetScaleFactor(float scale) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(scale > 0.0f)) throw std::invalid_argument("Canvas scale factor must be positive");
    _scaleFactor = scale;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root.RenderMode == ERenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* camera = root.WorldCamera.Get();
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

Camera* Canvas::TargetCamera() const { return EventCamera(); }

void Canvas::UpdateLayout(glm::ivec2 screenSize) {
    if (!IsRootCanvas()) return;
    _screenSize = glm::max(screenSize, glm::ivec2(1));
    const glm::vec2 screen(_screenSize);
    const Camera* camera = EventCamera();
    // The normalised viewport is scaled to pixels: x from 0.5 to 1 on a 1080 pixel wide screen
    // covers 540 to 1080. Without an active camera the whole screen is used.
    _pixelRect = camera ? Rect{camera->NormalizedViewport.Min * screen, camera->NormalizedViewport.Max * screen}
                        : Rect{{0.0f, 0.0f}, screen};
    if (RenderMode != ERenderMode::WorldSpace) {
        if (const UiNode* node = UiRegistry::Find(GetGameObject()); node && node->Scaler && node->Scaler->Enabled())
            _scaleFactor = node->Scaler->ScaleFactorFor(_pixelRect.Size());
        // Drive the root rectangle so that RectTransform queries agree with what is drawn. Set
        // only on change: a size change re-anchors every descendant.
        if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) {
            // With 1080 x 1920 pixels and a scale factor of 2 the rectangle is 540 x 960 units; a
            // pivot of (0.5, 0.5) then puts its position at pixel (540, 960).
            const glm::vec2 size = _pixelRect.Size() / _scaleFactor;
            if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
            const glm::vec3 position(_pixelRect.Min + rect->Pivot() * _pixelRect.Size(), 0.0f);
            if (rect->LocalPosition() != position) rect->SetLocalPosition(position);
            const glm::vec3 scale(_scaleFactor, _scaleFactor, 1.0f);
            if (rect->LocalScale() != scale) rect->SetLocalScale(scale);
            if (rect->LocalRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) rect->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    }
    // Runs last, since the groups arrange children inside the rectangle set above.
    HorizontalLayoutGroup::ApplyAll(*this);
}

void Canvas::BuildDrawList(UiDrawList& list, glm::ivec2 screenSize) {
    Canvas& root = RootCanvas();
    // Passes of nested canvases come through here as well, so the root is laid out first whichever
    // canvas is drawn.
    root.UpdateLayout(screenSize);
    if (root.RenderMode == ERenderMode::WorldSpace && !root.EventCamera()) return;
    DrawVisitor visitor(list, root, DefaultFont());
    WalkCanvas(*this, visitor);
}

void Canvas::OnEnable() {
    auto& list = UiRegistry::Canvases();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    // Size the root at once, so children anchored before the first frame anchor to the screen.
    if (IsRootCanvas()) UpdateLayout(_screenSize);
}

void Canvas::OnDisable() {
    std::erase(UiRegistry::Canvases(), this);
    if (_link) _link->Forget(*this);
}

} // namespace engine::ui

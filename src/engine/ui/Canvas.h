#pragma once
#include <glm/vec2.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/IUiDrawSource.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
class Font;
}

namespace engine::ui {

class CanvasRenderLink;

enum class ERenderMode {
    ScreenSpaceOverlay, // over everything, in screen pixels
    ScreenSpaceCamera,  // in the pixels of WorldCamera's viewport, drawn in its pass
    WorldSpace,         // a rectangle in the world, seen through WorldCamera
};

// The root of a UI tree: the graphics below it are drawn and hit-tested through it. A canvas
// under another canvas is nested: it follows the root's render mode and scale, and draws in the
// root's order unless OverrideSorting gives it its own sorting order.
//
// A screen-space root canvas drives its own RectTransform each UpdateLayout: it covers the
// screen (or the camera viewport) in canvas units of 1 / ScaleFactor pixels, so the world
// positions of its descendants are pixels when the canvas is a root object. A world-space canvas
// keeps the rectangle it has (switched from a screen mode: the one that mode gave it); with no
// WorldCamera it is neither drawn nor hit.
class Canvas final : public UiBehaviour, public IUiDrawSource {
public:
    ERenderMode RenderMode = ERenderMode::ScreenSpaceOverlay;
    Ref<Camera> WorldCamera;
    // Distance of a camera canvas in front of its camera, for the world positions of its hits.
    float PlaneDistance = 100.0f;
    // A nested canvas with its own sorting order.
    bool OverrideSorting = false;

    void SetSortingOrder(int order) { _sortingOrder = order; }
    // The order this canvas sorts by: its own for a root or overriding canvas, else its root's.
    int SortingOrder() const override;
    // Canvas units to pixels: the scaler's (or SetScaleFactor's) value on the root.
    float ScaleFactor() const;
    // Throws std::invalid_argument unless positive. Replaced by a CanvasScaler on the object.
    void SetScaleFactor(float scale);

    bool IsRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    ERenderMode EffectiveRenderMode() const { return RootCanvas().RenderMode; }
    // The camera of the root's mode; null for overlay (and for a camera canvas without camera).
    Camera* EventCamera() const;
    // The pixels the root covers (screen modes), as of the last UpdateLayout.
    Rect PixelRect() const { return RootCanvas()._pixelRect; }
    glm::ivec2 ScreenSize() const { return RootCanvas()._screenSize; }

    // For a root canvas: the scale from its scaler, its rectangle, and the layout groups below.
    // The event system calls it before hit testing and the canvas before drawing; nested canvases
    // ignore it.
    void UpdateLayout(glm::ivec2 screenSize);

    // IUiDrawSource: draws this canvas's graphics, not those of nested canvases that sort on
    // their own. `defaultFont` draws texts without a font of their own.
    Camera* TargetCamera() const override;
    void BuildDrawList(UiDrawList& list, glm::ivec2 screenSize) override;
    void SetDefaultFont(const Font* font) { _defaultFont = font; }
    const Font* DefaultFont() const { return RootCanvas()._defaultFont; }

    // Whether this canvas is drawn as a pass of its own (a root, or an overriding nested canvas).
    bool DrawsOnItsOwn() const { return IsRootCanvas() || OverrideSorting; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Bind(UiNode& node, bool on) override { BindField(node.NodeCanvas, this, on); }

private:
    friend class CanvasRenderLink;
    Canvas* ParentCanvas() const;

    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
    Rect _pixelRect{{0.0f, 0.0f}, {1080.0f, 1920.0f}};
    glm::ivec2 _screenSize{1080, 1920};
    const Font* _defaultFont = nullptr;
    CanvasRenderLink* _link = nullptr;
};

} // namespace engine::ui

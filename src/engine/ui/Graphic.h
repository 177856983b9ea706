#pragma once
#include "engine/core/RectTransform.h"
#include "engine/render/Color.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/UiRegistry.h"

namespace engine {
class Font;
}

namespace engine::ui {

class Canvas;

// How a graphic is to be drawn this frame.
struct GraphicDraw {
    Rect Screen;               // its rectangle in framebuffer pixels
    float Alpha = 1.0f;        // of the canvas groups above it
    float PixelsPerUnit = 1.0f; // canvas units to pixels
    const Font* DefaultFont = nullptr;
};

// Something a canvas draws in its RectTransform's rectangle, and that the graphic raycaster hits
// when it is a raycast target. Shown colour = colour x the cross-fade tint (the colour
// transitions of selectables) x the alpha of the canvas groups above. One graphic per object.
class Graphic : public UiBehaviour {
public:
    engine::Color GetColor() const { return _color; }
    void SetColor(const engine::Color& color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    bool RaycastTarget = true;

    // Fades the tint from its current value to `target` over `duration` seconds (at once when
    // not positive) of unscaled or scaled time; without `useAlpha` the tint's alpha stays.
    void CrossFadeColor(const engine::Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    // The tint now, part way through a running fade.
    engine::Color CurrentTint() const;
    engine::Color TargetTint() const { return _fadeTo; }
    engine::Color DisplayedColor() const { return _color * CurrentTint(); }

    // The nearest enabled canvas above (or on) this object, or null.
    Canvas* GetCanvas() const;
    RectTransform* GetRectTransform() const { return dynamic_cast<RectTransform*>(&GetTransform()); }

    virtual void Populate(UiDrawList& list, const GraphicDraw& draw) = 0;

protected:
    void Bind(UiNode& node, bool on) override { BindField(node.NodeGraphic, this, on); }

private:
    double Now(bool unscaled) const;

    engine::Color _color = Colors::White;
    engine::Color _fadeFrom = Colors::White;
    engine::Color _fadeTo = Colors::White;
    double _fadeStart = 0.0;
    float _fadeDuration = 0.0f;
    bool _fadeUnscaled = true;
};

} // namespace engine::ui

#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/RenderLayers.h"
#include "engine/render/TextLayout.h"

#include <string>

namespace engine {

// Text in the world, in the plane z = 0 of its object, readable from a camera that looks along
// the object's +Z. Style.Size is in pixels of UnitsPerPixel world units each; the box (world
// units) anchors it (zero: the object's origin). Drawn with the Renderer's font; the layout is
// kept until the text, style or box changes.
class TextLabel final : public Behaviour {
public:
    void SetText(std::string text);
    const std::string& Text() const { return _text; }
    void SetStyle(const TextStyle& style);
    const TextStyle& Style() const { return _style; }
    void SetBoxSize(glm::vec2 size);
    glm::vec2 BoxSize() const { return _box; }

    float UnitsPerPixel = 0.01f;
    int Layer = RenderLayers::Default;

    // The layout for `font`, recomputed only when something changed.
    const TextLayoutResult& Layout(const Font& font);

private:
    std::string _text;
    TextStyle _style{.Align = ETextAlign::Center, .VerticalAlign = ETextVerticalAlign::Middle};
    glm::vec2 _box{0.0f};
    TextLayoutResult _layout;
    const Font* _layoutFont = nullptr;
    bool _dirty = true;
};

} // namespace engine

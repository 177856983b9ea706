#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/ETextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {



// Text laid out in its rectangle by the renderer's text layout: FontSize in canvas units, the
// rich-text tags of TextLayout, colour x tint x group alpha (rich-text colours keep their hue).
// Font is borrowed; without one the canvas's default font draws it, and with neither it draws
// nothing.
class Text final : public Graphic {
public:
    const Font* TextFont = nullptr;
    float FontSize = 32.0f;
    ETextAnchor Alignment = ETextAnchor::UpperLeft;
    bool RichText = true;
    bool Bold = false;
    bool WordWrap = true;
    float LineSpacing = 1.0f;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // The layout of the text in a box of `pixelBox` at `pixelsPerUnit`; cached until an input
    // changes.
    const TextLayoutResult& Layout(const Font& font, glm::vec2 pixelBox, float pixelsPerUnit);

    void Populate(UiDrawList& list, const GraphicDraw& draw) override;

private:
    TextStyle StyleFor(float pixelsPerUnit) const;

    std::string _text;
    TextLayoutResult _layout;
    // What _layout was made from.
    std::string _laidText;
    const Font* _laidFont = nullptr;
    glm::vec2 _laidBox{-1.0f};
    TextStyle _laidStyle;
};

} // namespace engine::ui

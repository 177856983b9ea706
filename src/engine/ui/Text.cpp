/*
 * Draws a string through the renderer's text layout. Populate picks the font, leaves early for
 * empty or transparent text, asks Layout for the result that fits the on-screen box and hands it
 * to the draw list. Layout runs LayoutText again only when the font, box, text or style differs
 * from those behind the stored result.
 */
#include "engine/ui/Text.h"

#include <stdexcept>

namespace engine::ui {
namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.Size == b.Size && a.Color == b.Color && a.Align == b.Align && a.VerticalAlign == b.VerticalAlign &&
           a.RichText == b.RichText && a.Bold == b.Bold && a.WordWrap == b.WordWrap && a.LineSpacing == b.LineSpacing;
}

} // namespace

TextStyle Text::StyleFor(float pixelsPerUnit) const {
    TextStyle style;
    style.Size = FontSize * pixelsPerUnit;
    style.Color = GetColor() * CurrentTint();
    const int anchor = static_cast<int>(Alignment);
    if (anchor < 0 || anchor > 8) throw std::out_of_range("ETextAnchor");
    // Anchors count row by row, three to a row: 5 gives column 5 % 3 = 2 and row 5 / 3 = 1.
    style.Align = static_cast<ETextAlign>(anchor % 3);
    style.VerticalAlign = static_cast<ETextVerticalAlign>(anchor / 3);
    style.RichText = RichText;
    style.Bold = Bold;
    style.WordWrap = WordWrap;
    style.LineSpacing = LineSpacing;
    return style;
}

const TextLayoutResult& Text::Layout(const Font& font, glm::vec2 pixelBox, float pixelsPerUnit) {
    const TextStyle style = StyleFor(pixelsPerUnit);
    if (&font != _laidFont || pixelBox != _laidBox || _text != _laidText || !SameStyle(style, _laidStyle)) {
        LayoutText(font, _text, style, pixelBox, _layout);
        _laidFont = &font;
        _laidBox = pixelBox;
        _laidText = _text;
        _laidStyle = style;
    }
    return _layout;
}

void Text::Populate(UiDrawList& list, const GraphicDraw& draw) {
    const Font* font = TextFont ? TextFont : draw.DefaultFont;
    if (!font || _text.empty() || draw.Alpha <= 0.0f) return;
    const TextLayoutResult& layout = Layout(*font, draw.Screen.Size(), draw.PixelsPerUnit);
    // Group alpha is passed here and kept out of the style, so a fading group reuses the layout,
    // while a tint change rebuilds it through style.Color.
    list.AddText(*font, layout, draw.Screen.Min, draw.Alpha);
}

} // namespace engine::ui

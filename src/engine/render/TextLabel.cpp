/*
 * Keeps a text layout that the setters mark stale and Layout redoes on demand.
 */
#include "engine/render/TextLabel.h"

namespace engine {

void TextLabel::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _dirty = true;
}

void TextLabel::SetStyle(const TextStyle& style) {
    _style = style;
    _dirty = true;
}

void TextLabel::SetBoxSize(glm::vec2 size) {
    _box = size;
    _dirty = true;
}

const TextLayoutResult& TextLabel::Layout(const Font& font) {
    if (_dirty || _layoutFont != &font) {
        // Layout works in pixels, so a box 2 world units wide at 0.01 becomes 200. A scale of zero
        // or less falls back to 0.01.
        const float perPixel = UnitsPerPixel > 0.0f ? UnitsPerPixel : 0.01f;
        LayoutText(font, _text, _style, _box / perPixel, _layout);
        _layoutFont = &font;
        _dirty = false;
    }
    return _layout;
}

} // namespace engine

#pragma once
#include "engine/render/Color.h"
#include "engine/render/Font.h"

#include <string_view>
#include <vector>

namespace engine {

enum class ETextAlign { Left, Center, Right };
enum class ETextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float Size = 32.0f; // pixels (or world units per base pixel for world-space text)
    engine::Color Color = Colors::White;
    ETextAlign Align = ETextAlign::Left;
    ETextVerticalAlign VerticalAlign = ETextVerticalAlign::Top;
    // Reads the tags <b>, <color=#RRGGBB[AA]|name>, <size=N|N%> and their closing forms;
    // anything else between angle brackets is shown as written.
    bool RichText = true;
    bool Bold = false;
    // Breaks lines at spaces to fit the box width (a word longer than the width is broken).
    bool WordWrap = false;
    float LineSpacing = 1.0f;
};

struct PlacedGlyph {
    glm::vec2 Min{0.0f}; // box coordinates, y up
    glm::vec2 Max{0.0f};
    glm::vec2 UvMin{0.0f};
    glm::vec2 UvMax{0.0f};
    engine::Color Color = Colors::White;
    float Size = 0.0f;
};

struct TextLine {
    uint32_t FirstGlyph = 0;
    uint32_t GlyphCount = 0;
    float Width = 0.0f;
    float Baseline = 0.0f; // box coordinates
};

// Glyph quads placed in a box whose bottom-left corner is the origin. A box of size zero is an
// anchor point: left/top alignment starts at it, centre alignment centres on it.
struct TextLayoutResult {
    std::vector<PlacedGlyph> Glyphs;
    std::vector<TextLine> Lines;
    glm::vec2 Size{0.0f}; // of the laid-out text
};

// Lays out UTF-8 text. `out` is reused so repeated layouts allocate nothing once warm.
void LayoutText(const Font& font, std::string_view text, const TextStyle& style, glm::vec2 box, TextLayoutResult& out);

// The text without its rich-text tags (what LayoutText shows).
std::string StripRichText(std::string_view text);

} // namespace engine

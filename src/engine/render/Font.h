#pragma once
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// One glyph of the atlas, in pixels of the font's base size: the quad relative to the pen on
// the baseline (y up) and its uv rectangle.
struct Glyph {
    glm::vec2 Min{0.0f};
    glm::vec2 Max{0.0f};
    glm::vec2 UvMin{0.0f};
    glm::vec2 UvMax{0.0f};
    float Advance = 0.0f;
};

// A TrueType font rasterised once at a base pixel size into an RGBA atlas (white, coverage in
// alpha): printable ASCII, Latin-1 and common punctuation, in a regular and a bold face. Text
// of other sizes scales the quads. Characters outside the atlas draw as '?'.
class Font {
public:
    // Loads `path` and, for bold, `boldPath` (empty: the "-Bold" sibling of `path` if it exists,
    // else the regular face drawn thicker). Throws std::runtime_error naming the path when a file
    // is missing or not a font.
    static std::unique_ptr<Font> Load(const std::string& path, float basePixelSize = 48.0f,
                                      const std::string& boldPath = "");

    const Glyph& GetGlyph(char32_t codepoint, bool bold) const;
    // Extra advance between two regular glyphs, in base pixels (0 outside ASCII).
    float Kerning(char32_t left, char32_t right) const;
    bool HasRealBold() const { return _realBold; }

    float BaseSize() const { return _baseSize; }
    float Ascent() const { return _ascent; }   // above the baseline, base pixels
    float Descent() const { return _descent; } // below the baseline, negative
    float LineHeight() const { return _ascent - _descent + _lineGap; }
    const Texture& Atlas() const { return *_atlas; }
    const std::string& Path() const { return _path; }

private:
    Font() = default;
    static constexpr int AsciiCount = 128 - 32;

    std::string _path;
    float _baseSize = 0.0f;
    float _ascent = 0.0f, _descent = 0.0f, _lineGap = 0.0f;
    bool _realBold = false;
    Glyph _latin[2][256] = {};
    std::unordered_map<char32_t, Glyph> _extra[2];
    float _kerning[AsciiCount][AsciiCount] = {};
    std::unique_ptr<Texture> _atlas;
};

} // namespace engine

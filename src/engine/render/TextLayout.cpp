/*
 * Turns UTF-8 text into positioned glyph quads. A first pass consumes tags as style changes,
 * decodes the other characters and places their quads relative to the start and baseline of their
 * line, recording each line as a range of glyphs. A second pass stacks the lines by height, and a
 * third shifts the quads of each line to their aligned place in the box. StripRichText shares the
 * tag parser, so both agree on what a tag is.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// The whole of `text` as a float, as std::from_chars reads it.
bool ParseFloat(std::string_view text, float& number) {
#if defined(__EMSCRIPTEN__)
    // The browser toolchain's C++ library has no floating-point from_chars: strtof, kept to the
    // plain decimal form from_chars accepts (no sign, space, hex or inf).
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '.')) return false;
    // A leading digit lets 0x10 past the test above, and strtof would read it as hexadecimal.
    if (text.find_first_of("xXnN") != std::string_view::npos) return false;
    // strtof reads up to a terminating zero, which a string_view need not have.
    const std::string copy(text);
    char* end = nullptr;
    number = std::strtof(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
#else
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: 12px parses as 12 without an error but stops before the p, so it is
    // refused.
    return ec == std::errc() && ptr == text.data() + text.size();
#endif
}

// Reads the character at `i`, which must lie inside the text, and moves `i` past it. Malformed
// input gives '?' but still consumes at least the lead byte, so a loop over the text makes
// progress.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    // The lead byte tells how many bytes follow; a continuation byte in lead position (0x80 to
    // 0xBF) gets -1.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) > text.size()) return U'?';
    // The mask keeps the payload bits of the lead: five, four or three for one, two or three extra
    // bytes. For C3 A9, 0xC3 leaves 3, and 3 shifted by six bits plus 0x29 gives 0xE9.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        const unsigned char next = byte(i);
        // The unexpected byte is not consumed, so it is decoded next as a character of its own.
        if ((next & 0xC0) != 0x80) return U'?';
        cp = (cp << 6) | (next & 0x3F);
        ++i;
    }
    return cp;
}

enum class ETag { None, Bold, BoldEnd, Color, ColorEnd, Size, SizeEnd };

struct Tag {
    ETag Kind = ETag::None;
    Color ColorValue{1.0f};
    float SizeValue = 0.0f;
    bool SizePercent = false;
    // Bytes from '<' through '>', which the caller skips once Kind says the tag is valid.
    size_t Length = 0;
};

// Removes one pair of matching quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Parses a tag at text[start] == '<'. Kind None when it is not one we know.
Tag ParseTag(std::string_view text, size_t start) {
    Tag tag;
    const size_t end = text.find('>', start);
    // A '>' more than 40 bytes away does not close a tag, so the '<' is shown as text.
    if (end == std::string_view::npos || end - start > 40) return tag;
    const std::string_view body = text.substr(start + 1, end - start - 1);
    tag.Length = end - start + 1;
    if (body == "b") tag.Kind = ETag::Bold;
    else if (body == "/b") tag.Kind = ETag::BoldEnd;
    else if (body == "/color") tag.Kind = ETag::ColorEnd;
    else if (body == "/size") tag.Kind = ETag::SizeEnd;
    else if (body.starts_with("color=")) {
        if (auto c = ParseColor(Unquote(body.substr(6)))) {
            tag.Kind = ETag::Color;
            tag.ColorValue = *c;
        }
    } else if (body.starts_with("size=")) {
        std::string_view value = Unquote(body.substr(5));
        if (!value.empty() && value.back() == '%') {
            tag.SizePercent = true;
            value.remove_suffix(1);
        }
        float number = 0.0f;
        // A size that fails here leaves Kind at None, so the whole tag appears as written.
        if (ParseFloat(value, number) && number > 0.0f && number < 10000.0f) {
            tag.Kind = ETag::Size;
            tag.SizeValue = number;
        }
    }
    return tag;
}

// Fixed-capacity stack that needs no heap. Count keeps rising past N although the extra values are
// dropped, so closing tags still pair with their opening ones: after 18 pushes on 16 slots, Top
// gives item 15 until the third Pop uncovers item 14.
template <class T, int N>
struct SmallStack {
    T Items[N];
    int Count = 0;
    void Push(const T& v) {
        if (Count < N) Items[Count] = v;
        ++Count;
    }
    void Pop() {
        if (Count > 0) --Count;
    }
    const T& Top(const T& fallback) const { return Count == 0 ? fallback : Items[std::min(Count, N) - 1]; }
};

} // namespace

// Until the last loop, glyph x is measured from the start of the line and y from its baseline, so
// wrapping a word only takes subtracting one offset. The font's base size must not be zero, as
// scales are divided by it.
void LayoutText(const Font& font, std::string_view text, const TextStyle& style, glm::vec2 box, TextLayoutResult& out) {
    out.Glyphs.clear();
    out.Lines.clear();
    out.Size = glm::vec2(0.0f);
    const float invBase = 1.0f / font.BaseSize();
    const bool wrap = style.WordWrap && box.x > 0.0f;

    SmallStack<Color, 16> colors;
    SmallStack<float, 16> sizes;
    int boldDepth = 0;

    float penX = 0.0f;
    // Zero means there is no left neighbour to kern against, as at the start of the text or after
    // a newline.
    char32_t previous = 0;
    uint32_t lineStart = 0;
    // Where the current word starts, to move it down when the line overflows.
    uint32_t wordStart = 0;
    float wordStartX = 0.0f;
    float widthBeforeSpace = 0.0f;
    bool lineHasBreak = false;

    auto endLine = [&](float width, uint32_t glyphEnd) {
        out.Lines.push_back({lineStart, glyphEnd - lineStart, width, 0.0f});
        lineStart = glyphEnd;
    };

    size_t i = 0;
    while (i < text.size()) {
        if (style.RichText && text[i] == '<') {
            const Tag tag = ParseTag(text, i);
            if (tag.Kind != ETag::None) {
                i += tag.Length;
                switch (tag.Kind) {
                case ETag::Bold: ++boldDepth; break;
                case ETag::BoldEnd: boldDepth = std::max(0, boldDepth - 1); break;
                case ETag::Color: colors.Push(tag.ColorValue); break;
                case ETag::ColorEnd: colors.Pop(); break;
                case ETag::Size: {
                    const float current = sizes.Top(style.Size);
                    // A percentage applies to the size in force, so nested tags compound: 50%
                    // inside size 40 gives 20, and another 50% inside that gives 10.
                    sizes.Push(tag.SizePercent ? current * tag.SizeValue / 100.0f : tag.SizeValue);
                    break;
                }
                case ETag::SizeEnd: sizes.Pop(); break;
                case ETag::None: break;
                }
                continue;
            }
        }
        const char32_t cp = DecodeUtf8(text, i);
        if (cp == U'\n') {
            endLine(penX, static_cast<uint32_t>(out.Glyphs.size()));
            penX = 0.0f;
            previous = 0;
            lineHasBreak = false;
            continue;
        }
        if (cp == U'\r') continue;
        const bool bold = style.Bold || boldDepth > 0;
        const float size = sizes.Top(style.Size);
        const float scale = size * invBase;
        const Glyph& glyph = font.GetGlyph(cp == U'\t' ? U' ' : cp, bold);
        if (previous && !bold) penX += font.Kerning(previous, cp) * scale;
        previous = cp;

        if (cp == U' ' || cp == U'\t') {
            // The width up to this space is what the line reports if it breaks here, so the space
            // itself does not push centred or right-aligned text aside.
            widthBeforeSpace = penX;
            penX += glyph.Advance * scale;
            // Spaces add no quads, so the next glyph index is the first glyph of the following
            // word.
            wordStart = static_cast<uint32_t>(out.Glyphs.size());
            wordStartX = penX;
            lineHasBreak = true;
            continue;
        }
        // The last condition lets a line without glyphs take one however wide it is; otherwise a
        // box narrower than a glyph would gain an empty line before it.
        if (wrap && penX + glyph.Max.x * scale > box.x && out.Glyphs.size() > lineStart) {
            if (lineHasBreak) {
                // Move the word begun after the last space onto a new line.
                endLine(widthBeforeSpace, wordStart);
                // With a box 100 wide, a word begun at 60 and a glyph that would reach 110, the
                // word's earlier quads move left by 60 and the pen goes from, say, 90 to 30.
                for (size_t g = wordStart; g < out.Glyphs.size(); ++g) {
                    out.Glyphs[g].Min.x -= wordStartX;
                    out.Glyphs[g].Max.x -= wordStartX;
                }
                penX -= wordStartX;
            } else {
                endLine(penX, static_cast<uint32_t>(out.Glyphs.size()));
                penX = 0.0f;
            }
            // The new line begins with the moved word or the current glyph, so it has no space to
            // break at yet.
            lineHasBreak = false;
        }
        // Without a real bold face the glyph is placed twice, the copy 4% of the size to the right
        // (2 at size 50). The advance stays that of one glyph.
        const bool faux = bold && !font.HasRealBold();
        for (int pass = 0; pass < (faux ? 2 : 1); ++pass) {
            const float dx = pass * size * 0.04f;
            PlacedGlyph placed;
            placed.Min = glm::vec2(penX + dx, 0.0f) + glyph.Min * scale;
            placed.Max = glm::vec2(penX + dx, 0.0f) + glyph.Max * scale;
            placed.UvMin = glyph.UvMin;
            placed.UvMax = glyph.UvMax;
            placed.Color = colors.Top(style.Color);
            placed.Color.a *= style.Color.a;
            placed.Size = size;
            // Glyphs without width get no quad but still move the pen.
            if (placed.Max.x > placed.Min.x) out.Glyphs.push_back(placed);
        }
        penX += glyph.Advance * scale;
    }
    // Closes the last line even when it holds nothing, so empty text has one line and a trailing
    // newline adds an empty one.
    endLine(penX, static_cast<uint32_t>(out.Glyphs.size()));

    // Stack the lines: each is as tall as its largest glyphs (or the style size when empty).
    float y = 0.0f;
    for (auto& line : out.Lines) {
        float lineSize = 0.0f;
        for (uint32_t g = line.FirstGlyph; g < line.FirstGlyph + line.GlyphCount; ++g)
            lineSize = std::max(lineSize, out.Glyphs[g].Size);
        if (lineSize == 0.0f) lineSize = sizes.Top(style.Size);
        const float lineScale = lineSize * invBase;
        // y starts at 0 and falls with each line. With ascent 30, line height 40, scale 1 and
        // spacing 1, two lines get baselines -30 and -70 and a total height of 80.
        line.Baseline = y - font.Ascent() * lineScale;
        y -= font.LineHeight() * lineScale * style.LineSpacing;
        out.Size.x = std::max(out.Size.x, line.Width);
    }
    out.Size.y = -y;

    // Height of the text's upper edge in the box. For a box 100 high and text 80 high it is 100 at
    // the top, 90 in the middle (10 free on both sides) and 80 at the bottom.
    float top = box.y;
    if (style.VerticalAlign == ETextVerticalAlign::Middle) top = box.y * 0.5f + out.Size.y * 0.5f;
    else if (style.VerticalAlign == ETextVerticalAlign::Bottom) top = out.Size.y;
    for (auto& line : out.Lines) {
        line.Baseline += top;
        float x = 0.0f;
        if (style.Align == ETextAlign::Center) x = (box.x - line.Width) * 0.5f;
        else if (style.Align == ETextAlign::Right) x = box.x - line.Width;
        const glm::vec2 shift(x, line.Baseline);
        for (uint32_t g = line.FirstGlyph; g < line.FirstGlyph + line.GlyphCount; ++g) {
            out.Glyphs[g].Min += shift;
            out.Glyphs[g].Max += shift;
        }
    }
}

// Copies bytes without decoding them: '<' cannot occur inside a multi-byte UTF-8 character, so
// none is split. A '<' that opens no known tag is kept.
std::string StripRichText(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const Tag tag = ParseTag(text, i);
            if (tag.Kind != ETag::None) {
                i += tag.Length;
                continue;
            }
        }
        result.push_back(text[i++]);
    }
    return result;
}

} // namespace engine

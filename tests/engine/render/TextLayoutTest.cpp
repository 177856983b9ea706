/*
 * Checks font loading, the glyph atlas, text layout and colour parsing against the real UI font.
 * Most tests go through the Layout helper and compare glyphs and lines with each other, or with a
 * measured width, rather than with fixed coordinates, so they do not depend on the exact shapes of
 * the font. Glyphs are told apart by their place in the atlas: equal UvMin means the same glyph
 * was chosen.
 */
#include "TestFont.h"
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::UiFont;

TextLayoutResult Layout(std::string_view text, const TextStyle& style = {}, glm::vec2 box = {0.0f, 0.0f}) {
    TextLayoutResult result;
    LayoutText(UiFont(), text, style, box, result);
    return result;
}

TEST(FontTest, MissingOrBrokenFontFileNamesThePath) {
    try {
        Font::Load("/no/such/font.ttf");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/font.ttf"), std::string::npos);
    }
    try {
        // This file exists but is not a font, so it reaches the parsing error rather than the
        // missing-file one.
        Font::Load(PIPPATH_SOURCE_DIR "/CMakeLists.txt");
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("CMakeLists.txt"), std::string::npos);
    }
}

TEST(FontTest, AtlasHoldsBothFacesAndFallsBackToQuestionMark) {
    const Font& font = UiFont();
    EXPECT_TRUE(font.HasRealBold());
    const Glyph& regular = font.GetGlyph(U'A', false);
    const Glyph& bold = font.GetGlyph(U'A', true);
    EXPECT_GT(regular.Advance, 0.0f);
    EXPECT_NE(regular.UvMin, bold.UvMin);
    // A character the atlas lacks must resolve to the very cell of the question mark.
    EXPECT_EQ(font.GetGlyph(U'\u4E2D', false).UvMin, font.GetGlyph(U'?', false).UvMin);
    EXPECT_GT(font.GetGlyph(U'\u2026', false).Advance, 0.0f); // ellipsis is in the atlas
}

TEST(FontTest, AtlasEndsBelowItsLowestGlyphAndUvsFindTheGlyphs) {
    const Font& font = UiFont();
    const Texture& atlas = font.Atlas();
    ASSERT_EQ(atlas.Height() % 64, 0);
    float lowest = 1.0f;
    // Starts at '!' because a space has no ink and would fail the coverage check below.
    for (char32_t c = U'!'; c <= U'~'; ++c)
        for (bool bold : {false, true}) {
            const Glyph& g = font.GetGlyph(c, bold);
            lowest = std::min(lowest, g.UvMin.y);
            // A glyph's box, read through its uvs, must hold some of its coverage.
            const int x0 = static_cast<int>(g.UvMin.x * static_cast<float>(atlas.Width()));
            const int x1 = static_cast<int>(g.UvMax.x * static_cast<float>(atlas.Width()));
            const int y0 = static_cast<int>(g.UvMin.y * static_cast<float>(atlas.Height()));
            const int y1 = static_cast<int>(g.UvMax.y * static_cast<float>(atlas.Height()));
            ASSERT_TRUE(x0 >= 0 && x1 <= atlas.Width() && y0 >= 0 && y1 <= atlas.Height()) << static_cast<char>(c);
            int covered = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) covered += atlas.Pixels()[static_cast<size_t>(y * atlas.Width() + x)] > 0;
            EXPECT_GT(covered, 0) << static_cast<char>(c) << (bold ? " bold" : "");
        }
    // Rows are bottom first: the lowest glyph sits in the bottom 64 rows, or they were wasted.
    EXPECT_LT(lowest * static_cast<float>(atlas.Height()), 64.0f);
}

TEST(TextLayoutTest, AlignmentPlacesEachLineInTheBox) {
    struct Case {
        ETextAlign Align;
        float ExpectedLeft; // of the line, relative to the box width minus line width
    };
    const float boxWidth = 400.0f;
    // Measured without a box, this is the line's natural width, and the difference from boxWidth
    // is the free space that alignment shares out.
    const float width = Layout("Hello").Size.x;
    ASSERT_GT(width, 0.0f);
    for (const Case c : {Case{ETextAlign::Left, 0.0f}, Case{ETextAlign::Center, 0.5f}, Case{ETextAlign::Right, 1.0f}}) {
        const auto r = Layout("Hello", {.Align = c.Align}, {boxWidth, 100.0f});
        ASSERT_EQ(r.Lines.size(), 1u);
        EXPECT_NEAR(r.Lines[0].Width, width, 0.01f);
        // A glyph's box does not start exactly where its line does. Taking off the offset of 'H',
        // scaled from the font's base size to the text size of 32, leaves the start of the line
        // itself.
        const float lineLeft = r.Glyphs.front().Min.x - UiFont().GetGlyph(U'H', false).Min.x * 32.0f / UiFont().BaseSize();
        // Left leaves none of the free space before the line, centre half and right all of it.
        EXPECT_NEAR(lineLeft, (boxWidth - width) * c.ExpectedLeft, 0.5f) << static_cast<int>(c.Align);
    }
}

TEST(TextLayoutTest, VerticalAlignmentAndLineBreaks) {
    const auto top = Layout("a\nb", {.VerticalAlign = ETextVerticalAlign::Top}, {200.0f, 300.0f});
    ASSERT_EQ(top.Lines.size(), 2u);
    // y grows upwards, so the first line has the larger baseline and the top of the box is at 300.
    EXPECT_GT(top.Lines[0].Baseline, top.Lines[1].Baseline);
    EXPECT_LE(top.Lines[0].Baseline, 300.0f);
    EXPECT_GT(top.Lines[0].Baseline, 300.0f - 40.0f);
    const auto bottom = Layout("a\nb", {.VerticalAlign = ETextVerticalAlign::Bottom}, {200.0f, 300.0f});
    EXPECT_LT(bottom.Lines[1].Baseline, 20.0f);
    EXPECT_GE(bottom.Lines[1].Baseline, 0.0f);
    const auto middle = Layout("a\nb", {.VerticalAlign = ETextVerticalAlign::Middle}, {200.0f, 300.0f});
    // Middle lies halfway between top and bottom. With top baselines t and t-h, and bottom ones
    // b+h and b, the middle pair adds up to t+b.
    EXPECT_NEAR(middle.Lines[0].Baseline + middle.Lines[1].Baseline, top.Lines[0].Baseline + bottom.Lines[1].Baseline, 1.0f);
}

TEST(TextLayoutTest, RichTextTagsChangeColourSizeAndFace) {
    const auto plain = Layout("ab");
    const auto rich = Layout("<color=#ff0000>a</color><size=64>b</size>");
    ASSERT_EQ(rich.Glyphs.size(), 2u);
    EXPECT_EQ(rich.Glyphs[0].Color, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(rich.Glyphs[1].Color, Colors::White);
    // Size 64 is twice the default of 32, so the 'b' must be twice as tall.
    EXPECT_NEAR(rich.Glyphs[1].Max.y - rich.Glyphs[1].Min.y, 2.0f * (plain.Glyphs[1].Max.y - plain.Glyphs[1].Min.y), 0.5f);

    const auto bold = Layout("<b>a</b>a");
    ASSERT_EQ(bold.Glyphs.size(), 2u);
    EXPECT_NE(bold.Glyphs[0].UvMin, bold.Glyphs[1].UvMin);

    const auto nested = Layout("<size=200%><size=50%>a</size>b</size>c", {.Size = 20.0f});
    ASSERT_EQ(nested.Glyphs.size(), 3u);
    // Percentages apply to the enclosing size, not the style's: 200% of 20 is 40, and 50% of that
    // is 20 again. Closing a tag returns to the size outside it, 40 for 'b' and 20 for 'c'.
    EXPECT_EQ(nested.Glyphs[0].Size, 20.0f);
    EXPECT_EQ(nested.Glyphs[1].Size, 40.0f);
    EXPECT_EQ(nested.Glyphs[2].Size, 20.0f);
}

TEST(TextLayoutTest, UnknownOrBrokenTagsAreShownAsWritten) {
    struct Case {
        const char* Text;
        size_t Glyphs;
    };
    // The counts are the characters left visible: "<color=nope>" is 12 of them, plus the 'a',
    // makes 13. A closing tag with nothing open is the exception: it is recognised and dropped,
    // leaving one glyph.
    for (const Case c : {Case{"<i>a", 4}, Case{"<color=nope>a", 13}, Case{"<size=-3>a", 10}, Case{"a<b", 3}, Case{"</b>a", 1}}) {
        EXPECT_EQ(Layout(c.Text).Glyphs.size(), c.Glyphs) << c.Text;
    }
    EXPECT_EQ(Layout("<b>a</b>", {.RichText = false}).Glyphs.size(), 8u);
    EXPECT_EQ(StripRichText("<b>Level</b> <color=red>1</color> <i>"), "Level 1 <i>");
}

TEST(TextLayoutTest, WordWrapKeepsLinesInsideTheBox) {
    const auto r = Layout("the quick brown fox jumps over the lazy dog", {.Size = 20.0f, .WordWrap = true}, {120.0f, 0.0f});
    ASSERT_GT(r.Lines.size(), 2u);
    size_t glyphs = 0;
    for (const auto& line : r.Lines) {
        EXPECT_LE(line.Width, 120.0f);
        glyphs += line.GlyphCount;
        // Widths stay within 120, but a glyph's drawn box may reach slightly past its advance,
        // hence one unit more here.
        for (uint32_t g = line.FirstGlyph; g < line.FirstGlyph + line.GlyphCount; ++g) EXPECT_LE(r.Glyphs[g].Max.x, 121.0f);
    }
    // The lines together must account for every glyph, with none lost or counted twice at a break.
    EXPECT_EQ(glyphs, r.Glyphs.size());
    // A word longer than the box is broken rather than overflowing forever.
    const auto longWord = Layout("abcdefghijklmnopqrstuvwxyz", {.Size = 20.0f, .WordWrap = true}, {60.0f, 0.0f});
    EXPECT_GT(longWord.Lines.size(), 2u);
}

TEST(TextLayoutTest, InvalidUtf8DrawsAsQuestionMarks) {
    // The byte ff never occurs in UTF-8, and c3 opens a two-byte sequence that the string cuts
    // short. Each becomes one glyph instead of ending the text.
    const auto r = Layout("a\xff\xc3");
    ASSERT_EQ(r.Glyphs.size(), 3u);
    EXPECT_EQ(r.Glyphs[1].UvMin, UiFont().GetGlyph(U'?', false).UvMin);
    const auto accented = Layout("\xc3\xa9"); // é
    ASSERT_EQ(accented.Glyphs.size(), 1u);
    EXPECT_EQ(accented.Glyphs[0].UvMin, UiFont().GetGlyph(U'\u00E9', false).UvMin);
}

TEST(ColorTest, ParsesHexAndNames) {
    // Eight digits carry alpha last, 80 hex being 128 of 255. In the three-digit form each digit
    // is doubled, so "0f0" means "00ff00".
    EXPECT_EQ(ParseColor("#ff000080"), Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_EQ(ParseColor("#0f0"), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(ParseColor("White"), Colors::White);
    // Five digits fit no accepted form, 'g' is not a hex digit and "teal" is not a known name;
    // each gives an empty result rather than a default colour.
    EXPECT_FALSE(ParseColor("#12345"));
    EXPECT_FALSE(ParseColor("#gg0000"));
    EXPECT_FALSE(ParseColor("teal"));
}

} // namespace
} // namespace engine

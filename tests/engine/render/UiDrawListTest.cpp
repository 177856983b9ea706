/*
 * Checks the geometry and draw commands that a UI draw list records. Shapes go in through the Add
 * calls, and GetBatch gives back vertices, indices and commands, which the tests measure by area,
 * outermost position or count. Clips form a stack that applies to whatever is added while they are
 * pushed, and neighbouring shapes with the same state share a command.
 */
#include "TestFont.h"
#include "engine/render/UiDrawList.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Adds up half the absolute cross product of two edges per triangle, so winding does not matter.
// Overlapping triangles count twice, which makes a shape drawn over itself fail the area checks.
float CoveredArea(const Batch& batch) {
    float area = 0.0f;
    for (size_t i = 0; i < batch.Indices.size(); i += 3) {
        const glm::vec2 a(batch.Vertices[batch.Indices[i]].Position), b(batch.Vertices[batch.Indices[i + 1]].Position),
            c(batch.Vertices[batch.Indices[i + 2]].Position);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// An empty batch gives -1e9 on both axes, which passes an ordinary upper bound, so pair such a
// check with one on the area.
glm::vec2 MaxCorner(const Batch& batch) {
    glm::vec2 m(-1e9f);
    for (const auto& v : batch.Vertices) m = glm::max(m, glm::vec2(v.Position));
    return m;
}

TEST(UiDrawListTest, FilledImageShowsItsAmountFromTheOrigin) {
    const Rect rect{{100.0f, 50.0f}, {300.0f, 150.0f}};
    struct Case {
        ImageFill Fill;
        float Area;
    };
    // Area is the expected share of the 200 x 100 rectangle: 0.25 means 5000 square units. An
    // amount above 1 is clamped, so 1.7 fills the whole, and 0 covers nothing.
    const Case cases[] = {
        {{.Method = EFillMethod::Horizontal, .Amount = 0.6f}, 0.6f},
        {{.Method = EFillMethod::Vertical, .Amount = 0.25f, .Origin = 1}, 0.25f},
        {{.Method = EFillMethod::Radial360, .Amount = 0.25f}, 0.25f},
        {{.Method = EFillMethod::Radial360, .Amount = 0.75f}, 0.75f},
        {{.Method = EFillMethod::Radial360, .Amount = 0.5f, .Clockwise = false}, 0.5f},
        {{.Method = EFillMethod::Horizontal, .Amount = 1.7f}, 1.0f},
        {{.Method = EFillMethod::Radial360, .Amount = 0.0f}, 0.0f},
    };
    for (const auto& c : cases) {
        UiDrawList list;
        list.AddFilledImage(rect, nullptr, Colors::White, c.Fill);
        EXPECT_NEAR(CoveredArea(list.GetBatch()), 200.0f * 100.0f * c.Area, 1.0f)
            << static_cast<int>(c.Fill.Method) << " " << c.Fill.Amount;
    }
    UiDrawList horizontal;
    horizontal.AddFilledImage(rect, nullptr, Colors::White, {.Amount = 0.6f});
    // 100 + 0.6 * 200 = 220, with the method left at its default.
    EXPECT_FLOAT_EQ(MaxCorner(horizontal.GetBatch()).x, 220.0f);
    float maxU = 0.0f;
    for (const auto& v : horizontal.GetBatch().Vertices) maxU = std::max(maxU, v.Uv.x);
    EXPECT_FLOAT_EQ(maxU, 0.6f); // the image is cut, not squeezed

    // Radial fills sweep by angle from the top: anticlockwise, half of it is the left half.
    UiDrawList radial;
    radial.AddFilledImage(rect, nullptr, Colors::White, {.Method = EFillMethod::Radial360, .Amount = 0.5f, .Clockwise = false});
    for (const auto& v : radial.GetBatch().Vertices) EXPECT_LE(v.Position.x, 200.0f + 1e-3f);

    UiDrawList fromTop;
    fromTop.AddFilledImage(rect, nullptr, Colors::White, {.Method = EFillMethod::Vertical, .Amount = 0.25f, .Origin = 1});
    float minY = 1e9f;
    for (const auto& v : fromTop.GetBatch().Vertices) minY = std::min(minY, v.Position.y);
    // Y grows upwards, and origin 1 fills from the top edge: 150 - 0.25 * 100 = 125.
    EXPECT_FLOAT_EQ(minY, 125.0f);
}

TEST(UiDrawListTest, RoundedRectCoversItsRectLessTheCorners) {
    UiDrawList list;
    list.AddRoundedRect({{0.0f, 0.0f}, {100.0f, 50.0f}}, 10.0f, Colors::White, 16);
    // The four corners together lose what lies outside their quarter circles, (4 - pi) * 10 * 10,
    // or about 86. The tolerance allows for arcs made of straight pieces.
    const float expected = 100.0f * 50.0f - (4.0f - 3.14159265f) * 100.0f;
    EXPECT_NEAR(CoveredArea(list.GetBatch()), expected, 5.0f);
    EXPECT_LE(MaxCorner(list.GetBatch()).x, 100.0f + 1e-3f);
}

TEST(UiDrawListTest, ClipsNestAndStatesMergeIntoFewCommands) {
    UiDrawList list;
    list.AddRect({{0, 0}, {10, 10}}, Colors::White);
    list.AddRect({{10, 0}, {20, 10}}, Colors::White);
    list.PushClip({{0, 0}, {100, 100}});
    list.PushClip({{50, 50}, {200, 200}});
    list.AddRect({{60, 60}, {70, 70}}, Colors::White);
    list.PopClip();
    list.AddRect({{60, 60}, {70, 70}}, Colors::White);
    list.PopClip();
    list.PopClip(); // one too many: harmless
    list.AddText(testing::UiFont(), TextLayoutResult{}, {0, 0}); // nothing to draw
    list.AddRect({{0, 0}, {10, 10}}, Colors::Clear);             // invisible: skipped
    const auto& commands = list.GetBatch().Commands;
    // One command for the two unclipped rectangles (six indices each), one under the intersection
    // of both clips, and one under the outer clip once the inner is popped.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_FALSE(commands[0].Clip);
    EXPECT_EQ(commands[0].IndexCount, 12u);
    ASSERT_TRUE(commands[1].Clip);
    EXPECT_EQ(commands[1].Clip->Min, glm::vec2(50, 50));
    EXPECT_EQ(commands[1].Clip->Max, glm::vec2(100, 100));
    EXPECT_EQ(commands[2].Clip->Max, glm::vec2(100, 100));
    EXPECT_EQ(commands[2].Clip->Min, glm::vec2(0, 0));
}

TEST(UiDrawListTest, TextUsesTheAtlasAndFadesWithAlpha) {
    TextLayoutResult text;
    LayoutText(testing::UiFont(), "Hi", {.Color = {1.0f, 0.0f, 0.0f, 1.0f}}, {}, text);
    UiDrawList list;
    list.AddText(testing::UiFont(), text, {10.0f, 20.0f}, 0.5f);
    const Batch& batch = list.GetBatch();
    ASSERT_EQ(batch.Commands.size(), 1u);
    EXPECT_EQ(batch.Commands[0].Texture, &testing::UiFont().Atlas());
    // Four vertices for each of the two glyphs.
    EXPECT_EQ(batch.Vertices.size(), 8u);
    EXPECT_EQ(batch.Vertices[0].Color, PackColor({1.0f, 0.0f, 0.0f, 0.5f}));
    EXPECT_FLOAT_EQ(batch.Vertices[0].Position.x, 10.0f + text.Glyphs[0].Min.x);
}

} // namespace
} // namespace engine

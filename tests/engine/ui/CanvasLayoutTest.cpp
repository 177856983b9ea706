/*
 * Checks where UI rectangles end up in window pixels after a canvas lays itself out, and what the
 * canvas then draws. UpdateLayout takes the window size, settles the canvas scale and area, and
 * lets layout groups place their children; the tests then read positions back through Locate.
 * Layout groups respond to changed settings and children in the next UpdateLayout, so the tests
 * call it before they read. Y grows upwards, which makes Max.y a rectangle's top edge.
 */
#include "UiFixture.h"

#include <stdexcept>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui::test {
namespace {

using CanvasLayoutTest = UiFixture;

// A failed EXPECT_TRUE does not stop the test, so an object that cannot be located yields a
// default rectangle instead of a read from an empty optional.
Rect ScreenRectOf(const GameObject& object) {
    const auto where = Locate(object);
    EXPECT_TRUE(where.has_value());
    return where ? where->PlaneQuad().Bounds() : Rect{};
}

void ExpectRect(const Rect& r, glm::vec2 min, glm::vec2 max) {
    EXPECT_NEAR(r.Min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.Min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.Max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.Max.y, max.y, 1e-3f);
}

TEST(CanvasScalerTest, ScaleFactorFollowsTheMatchMode) {
    SceneManager scenes;
    CanvasScaler& scaler = scenes.CreateScene("s").CreateUiObject("c").AddComponent<CanvasScaler>();
    // The expected factors rest on the scaler's default reference size of 1080 x 1920. Match 0
    // uses the width ratio (540 / 1080 = 0.5) and match 1 the height ratio (960 / 1920 = 0.5). For
    // 2160 x 1920 the ratios are 2 and 1; Expand takes the smaller, Shrink the larger. A width of
    // zero counts as one pixel, which keeps the factor above zero.
    struct Case {
        EScreenMatchMode Mode;
        float Match;
        glm::vec2 Screen;
        float Expected;
    } cases[] = {
        {EScreenMatchMode::MatchWidthOrHeight, 0.0f, {540, 960}, 0.5f},
        {EScreenMatchMode::MatchWidthOrHeight, 0.0f, {1080, 1080}, 1.0f},
        {EScreenMatchMode::MatchWidthOrHeight, 1.0f, {1080, 960}, 0.5f},
        // Halving the width and doubling the height cancel out on the log scale.
        {EScreenMatchMode::MatchWidthOrHeight, 0.5f, {540, 3840}, 1.0f},
        {EScreenMatchMode::Expand, 0.0f, {2160, 1920}, 1.0f},
        {EScreenMatchMode::Shrink, 0.0f, {2160, 1920}, 2.0f},
        {EScreenMatchMode::MatchWidthOrHeight, 0.0f, {0, 0}, 1.0f / 1080.0f},
    };
    for (const Case& c : cases) {
        scaler.MatchMode = c.Mode;
        scaler.SetMatchWidthOrHeight(c.Match);
        EXPECT_NEAR(scaler.ScaleFactorFor(c.Screen), c.Expected, 1e-5f) << c.Screen.x << "x" << c.Screen.y;
    }
    scaler.ScaleMode = EScaleMode::ConstantPixelSize;
    scaler.ScaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(scaler.ScaleFactorFor({100, 100}), 2.0f);
    EXPECT_THROW(scaler.SetReferenceResolution({0, 1920}), std::invalid_argument);
    EXPECT_THROW(scaler.SetMatchWidthOrHeight(NAN), std::invalid_argument);
}

// A 200 x 100 panel anchored 20 units in from the top-right corner, and a bar stretched along
// the bottom with 40 units of margin: the same layout at two window sizes.
TEST_F(CanvasLayoutTest, AnchoredLayoutScalesWithTheWindow) {
    Canvas& canvas = MakeCanvas();
    canvas.GetGameObject().AddComponent<CanvasScaler>();
    GameObject& panel = canvas.GetGameObject().CreateUiChild("panel");
    auto& p = static_cast<RectTransform&>(panel.GetTransform());
    // Anchors and pivot all sit at the top-right corner, so the panel's right edge is 1080 - 20 =
    // 1060 and its left 1060 - 200 = 860.
    p.SetAnchorMin({1, 1});
    p.SetAnchorMax({1, 1});
    p.SetPivot({1, 1});
    p.SetSizeDelta({200, 100});
    p.SetAnchoredPosition({-20, -20});
    GameObject& bar = canvas.GetGameObject().CreateUiChild("bar");
    auto& b = static_cast<RectTransform&>(bar.GetTransform());
    b.SetAnchorMin({0, 0});
    b.SetAnchorMax({1, 0});
    b.SetPivot({0.5f, 0});
    // With anchors stretched across the width, the size is added to the parent's: 1080 - 80 =
    // 1000, centred from 40 to 1040.
    b.SetSizeDelta({-80, 50});
    b.SetAnchoredPosition({0, 40});

    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
    ExpectRect(ScreenRectOf(panel), {860, 1800}, {1060, 1900});
    ExpectRect(ScreenRectOf(bar), {40, 40}, {1040, 90});

    // The canvas still measures 1080 x 1920 units, but each unit now covers half a pixel.
    canvas.UpdateLayout({540, 960});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    ExpectRect(ScreenRectOf(panel), {430, 900}, {530, 950});
    ExpectRect(ScreenRectOf(bar), {20, 20}, {520, 45});
    // The core's own queries agree with what is drawn (the canvas is a root object).
    const auto corners = p.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 430.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 950.0f, 1e-3f);

    // A wider window keeps the width matched: the canvas is 1080 units wide, taller than before.
    canvas.UpdateLayout({1080, 2400});
    ExpectRect(ScreenRectOf(panel), {860, 2280}, {1060, 2380});
}

TEST_F(CanvasLayoutTest, CameraCanvasCoversTheCameraViewport) {
    GameObject& cameraObject = TheScene.CreateGameObject("camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    // The camera covers the right half, so in a 1000-pixel window the canvas starts at x = 500 and
    // its children are measured from there.
    camera.NormalizedViewport = Rect{{0.5f, 0.0f}, {1.0f, 1.0f}};
    Canvas& canvas = MakeCanvas();
    canvas.RenderMode = ERenderMode::ScreenSpaceCamera;
    canvas.WorldCamera = &camera;
    Image& image = MakeImage(canvas.GetGameObject(), "img", {0, 0}, {100, 100});
    canvas.UpdateLayout({1000, 800});
    ExpectRect(canvas.PixelRect(), {500, 0}, {1000, 800});
    ExpectRect(ScreenRectOf(image.GetGameObject()), {500, 0}, {600, 100});
    EXPECT_EQ(canvas.TargetCamera(), &camera);
}

TEST_F(CanvasLayoutTest, HorizontalLayoutPlacesChildrenInARow) {
    Canvas& canvas = MakeCanvas();
    GameObject& row = MakeRect(canvas.GetGameObject(), "row", {100, 100}, {600, 200});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.Spacing = 10;
    layout.Padding = {.Left = 20, .Right = 20, .Top = 30, .Bottom = 30};
    GameObject* a = &MakeRect(row, "a", {0, 0}, {100, 50});
    GameObject* b = &MakeRect(row, "b", {0, 0}, {150, 80});
    // Neither the hidden nor the ignored child may take up room or a gap; a width of 999 would
    // make a slip obvious.
    GameObject& hidden = MakeRect(row, "hidden", {0, 0}, {999, 10});
    hidden.SetActive(false);
    GameObject& ignored = MakeRect(row, "ignored", {5, 5}, {10, 10});
    ignored.AddComponent<LayoutElement>().IgnoreLayout = true;

    // The inner width is 600 - 40 = 560 and the children use 100 + 10 + 150 = 260, which leaves
    // 300: centring shifts them by 150, right alignment by 300. The inner height is 140, so
    // MiddleCenter puts the top of a at 30 + (140 - 50) / 2 = 75. Reversed, b comes first at 20
    // and a follows at 20 + 150 + 10 = 180.
    struct Case {
        ETextAnchor Alignment;
        bool Reverse;
        float AX, BX, AYTop, BYTop; // left edges and top edges relative to the row's top-left
    } cases[] = {
        {ETextAnchor::UpperLeft, false, 20, 130, 30, 30},
        {ETextAnchor::MiddleCenter, false, 20 + 150, 130 + 150, 75, 60},
        {ETextAnchor::LowerRight, false, 320, 430, 120, 90},
        {ETextAnchor::UpperLeft, true, 180, 20, 30, 30},
    };
    for (const Case& c : cases) {
        layout.ChildAlignment = c.Alignment;
        layout.ReverseArrangement = c.Reverse;
        canvas.UpdateLayout({1080, 1920});
        const float rowLeft = 100, rowTop = 300;
        const Rect ra = ScreenRectOf(*a), rb = ScreenRectOf(*b);
        EXPECT_NEAR(ra.Min.x, rowLeft + c.AX, 1e-3f) << static_cast<int>(c.Alignment);
        EXPECT_NEAR(rb.Min.x, rowLeft + c.BX, 1e-3f) << static_cast<int>(c.Alignment);
        EXPECT_NEAR(ra.Max.y, rowTop - c.AYTop, 1e-3f);
        EXPECT_NEAR(rb.Max.y, rowTop - c.BYTop, 1e-3f);
        EXPECT_NEAR(ra.Size().x, 100, 1e-3f);
    }
    ExpectRect(ScreenRectOf(ignored), {105, 105}, {115, 115});

    // Controlled and expanded: the 540 inner units minus the gap go half and half, full height.
    layout.ReverseArrangement = false;
    layout.ChildControlWidth = layout.ChildControlHeight = true;
    layout.ChildForceExpandWidth = layout.ChildForceExpandHeight = true;
    canvas.UpdateLayout({1080, 1920});
    // 600 less 40 of padding and the gap of 10 leaves 550, so 275 each; b starts at 120 + 275 + 10
    // = 405. The height is 200 - 60 = 140, from 130 to 270.
    ExpectRect(ScreenRectOf(*a), {120, 130}, {120 + 275, 270});
    ExpectRect(ScreenRectOf(*b), {405, 130}, {680, 270});
}

// The group skips frames where nothing it reads changed: every kind of change it reads must
// still lay the row out again.
TEST_F(CanvasLayoutTest, SettledHorizontalLayoutFollowsEveryChangeItReads) {
    Canvas& canvas = MakeCanvas();
    GameObject& row = MakeRect(canvas.GetGameObject(), "row", {100, 100}, {600, 200});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.Spacing = 10;
    layout.Padding.Left = 20;
    GameObject& a = MakeRect(row, "a", {0, 0}, {100, 50});
    GameObject& b = MakeRect(row, "b", {0, 0}, {150, 80});
    const auto left = [](const GameObject& o) { return ScreenRectOf(o).Min.x; };
    const auto rect = [](GameObject& o) -> RectTransform& { return static_cast<RectTransform&>(o.GetTransform()); };
    canvas.UpdateLayout({1080, 1920});
    // Row left 100, padding 20, the width 100 of a and the gap 10 make 230; the later left-aligned
    // values follow the same sum.
    EXPECT_FLOAT_EQ(left(b), 230);
    // Comparing change counts also catches a layout that writes the same position again, which
    // comparing positions would miss.
    const std::uint32_t settled = a.GetTransform().ChangeCount();
    canvas.UpdateLayout({1080, 1920});
    EXPECT_EQ(a.GetTransform().ChangeCount(), settled) << "a settled row is left alone";

    rect(a).SetSizeDelta({200, 50});
    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(left(b), 330);
    layout.Spacing = 30;
    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(left(b), 350);
    // An inactive child gives up both its width and its gap, so b moves to 100 + 20 = 120.
    a.SetActive(false);
    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(left(b), 120);
    a.SetActive(true);
    b.GetTransform().SetAsFirstSibling();
    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(left(a), 300);
    GameObject& c = MakeRect(row, "c", {0, 0}, {50, 50});
    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(left(c), 530);
    // Moving a child by hand counts as a change as well; the group puts it back.
    rect(b).SetAnchoredPosition({400, 0});
    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(left(b), 120);
    LayoutElement& element = b.AddComponent<LayoutElement>();
    element.IgnoreLayout = true;
    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(left(a), 120);
    element.IgnoreLayout = false;
    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(left(a), 300);
    // Right-aligned: 580 inner units, 460 used.
    layout.ChildAlignment = ETextAnchor::UpperRight;
    canvas.UpdateLayout({1080, 1920});
    // 580 - 460 = 120 spare, so b starts at 120 + 120 = 240. Widening the row by 100 and then
    // dropping c with its gap (50 + 30) push it on to 340 and 420.
    EXPECT_FLOAT_EQ(left(b), 240);
    rect(row).SetSizeDelta({700, 200});
    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(left(b), 340);
    DestroyImmediate(c);
    canvas.UpdateLayout({1080, 1920});
    EXPECT_FLOAT_EQ(left(b), 420);
}

TEST_F(CanvasLayoutTest, DrawListHoldsVisibleGraphicsWithGroupAlpha) {
    Canvas& canvas = MakeCanvas();
    GameObject& panel = MakeRect(canvas.GetGameObject(), "panel", {0, 0}, {500, 500});
    auto& group = panel.AddComponent<CanvasGroup>();
    Image& image = MakeImage(panel, "img", {10, 10}, {100, 100});
    image.SetColor({1, 0, 0, 1});
    UiDrawList list;
    canvas.BuildDrawList(list, {1080, 1920});
    const size_t full = list.GetBatch().Vertices.size();
    EXPECT_GT(full, 0u);

    group.SetAlpha(0.0f);
    // Emptied before the next build, so the vertex count covers that build alone.
    list.Clear();
    canvas.BuildDrawList(list, {1080, 1920});
    EXPECT_EQ(list.GetBatch().Vertices.size(), 0u);

    // The group is made visible again so that the empty list below comes from the fill amount of
    // 0, not from the alpha.
    group.SetAlpha(1.0f);
    image.Type = EImageType::Filled;
    image.SetFillAmount(0.0f);
    list.Clear();
    canvas.BuildDrawList(list, {1080, 1920});
    EXPECT_EQ(list.GetBatch().Vertices.size(), 0u);
    EXPECT_THROW(image.SetFillAmount(NAN), std::invalid_argument);
    // Amounts above 1 are clamped, while NaN is refused.
    image.SetFillAmount(7.0f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
}

} // namespace
} // namespace engine::ui::test

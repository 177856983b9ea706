#include "UiFixture.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui::test {
namespace {

using GraphicRaycastTest = UiFixture;

// Two overlapping images on a root canvas: the later one is drawn on top and is hit first.
TEST_F(GraphicRaycastTest, LaterSiblingIsHitFirstAndTargetsCanOptOut) {
    Canvas& canvas = MakeCanvas();
    Image& back = MakeImage(canvas.GetGameObject(), "back", {0, 0}, {400, 400});
    Image& front = MakeImage(canvas.GetGameObject(), "front", {100, 100}, {100, 100});
    EXPECT_EQ(HitAt({150, 150}), &front.GetGameObject());
    EXPECT_EQ(HitAt({50, 50}), &back.GetGameObject());
    EXPECT_EQ(HitAt({500, 500}), nullptr);
    // Edges count as inside.
    EXPECT_EQ(HitAt({200, 200}), &front.GetGameObject());

    front.RaycastTarget = false;
    EXPECT_EQ(HitAt({150, 150}), &back.GetGameObject());
    front.RaycastTarget = true;
    front.SetEnabled(false);
    EXPECT_EQ(HitAt({150, 150}), &back.GetGameObject());
    front.SetEnabled(true);
    front.GetGameObject().SetActive(false);
    EXPECT_EQ(HitAt({150, 150}), &back.GetGameObject());
}

TEST_F(GraphicRaycastTest, NestedCanvasesSortByTheirOwnOrder) {
    Canvas& root = MakeCanvas("root");
    // A nested canvas drawn early in the hierarchy but sorting above the root.
    GameObject& nestedObject = MakeRect(root.GetGameObject(), "nested", {0, 0}, {1080, 1920});
    Canvas& nested = nestedObject.AddComponent<Canvas>();
    nested.OverrideSorting = true;
    nested.SetSortingOrder(5);
    Image& popup = MakeImage(nestedObject, "popup", {100, 100}, {200, 200});
    Image& later = MakeImage(root.GetGameObject(), "later", {100, 100}, {200, 200});

    // The nested canvas has no raycaster: the root's tests it, with its sorting order.
    EXPECT_EQ(HitAt({150, 150}), &popup.GetGameObject());
    nested.OverrideSorting = false;
    EXPECT_EQ(HitAt({150, 150}), &later.GetGameObject());

    // With a raycaster of its own it is tested once, by that raycaster.
    nested.OverrideSorting = true;
    auto& own = nestedObject.AddComponent<GraphicRaycaster>();
    PointerEventData data(&Events);
    data.Position = {150, 150};
    std::vector<RaycastResult> results;
    Events.RaycastAll(data, results);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].GetObject(), &popup.GetGameObject());
    EXPECT_EQ(results[0].Module, &own);
    EXPECT_EQ(results[0].SortingOrder, 5);
    EXPECT_EQ(results[1].GetObject(), &later.GetGameObject());

    // A second root canvas of higher order covers the first.
    Canvas& top = MakeCanvas("top", 10);
    Image& cover = MakeImage(top.GetGameObject(), "cover", {0, 0}, {300, 300});
    EXPECT_EQ(HitAt({150, 150}), &cover.GetGameObject());
    top.SetSortingOrder(-1);
    EXPECT_EQ(HitAt({150, 150}), &popup.GetGameObject());
}

TEST_F(GraphicRaycastTest, CanvasGroupsAndMasksGateHits) {
    Canvas& canvas = MakeCanvas();
    Image& below = MakeImage(canvas.GetGameObject(), "below", {0, 0}, {600, 600});
    GameObject& outer = MakeRect(canvas.GetGameObject(), "outer", {0, 0}, {600, 600});
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    GameObject& inner = MakeRect(outer, "inner", {0, 0}, {600, 600});
    auto& innerGroup = inner.AddComponent<CanvasGroup>();
    Image& button = MakeImage(inner, "button", {100, 100}, {100, 100});

    EXPECT_EQ(HitAt({150, 150}), &button.GetGameObject());
    outerGroup.SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({150, 150}), &below.GetGameObject());
    innerGroup.SetIgnoreParentGroups(true);
    EXPECT_EQ(HitAt({150, 150}), &button.GetGameObject());
    innerGroup.SetIgnoreParentGroups(false);
    outerGroup.SetEnabled(false); // a disabled group has no effect
    EXPECT_EQ(HitAt({150, 150}), &button.GetGameObject());
    EXPECT_TRUE(CanvasGroup::Combined(button.GetGameObject()).BlocksRaycasts);

    // A mask clips hits of what lies below it, also inside a nested canvas.
    GameObject& viewport = MakeRect(canvas.GetGameObject(), "viewport", {300, 300}, {100, 100});
    viewport.AddComponent<RectMask2D>();
    GameObject& nested = MakeRect(viewport, "nested", {0, 0}, {100, 100});
    nested.AddComponent<Canvas>();
    nested.AddComponent<GraphicRaycaster>();
    Image& wide = MakeImage(nested, "wide", {-200, 0}, {400, 100});
    EXPECT_EQ(HitAt({350, 350}), &wide.GetGameObject());
    EXPECT_EQ(HitAt({250, 350}), &below.GetGameObject());
}

TEST_F(GraphicRaycastTest, RotatedAndScaledRectsAreHitByTheirShape) {
    Canvas& canvas = MakeCanvas();
    GameObject& holder = MakeRect(canvas.GetGameObject(), "holder", {500, 500}, {0, 0});
    Image& diamond = MakeImage(holder, "diamond", {-50, -50}, {100, 100});
    auto& rect = static_cast<RectTransform&>(diamond.GetTransform());
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetLocalEulerAngles({0, 0, 45});
    rect.SetLocalScale({2, 2, 1});
    // Half-diagonal of the scaled square: 100 * sqrt(2) = 141.
    EXPECT_EQ(HitAt({500 + 135, 500}), &diamond.GetGameObject());
    EXPECT_EQ(HitAt({500 + 95, 500 + 95}), nullptr);
}

TEST_F(GraphicRaycastTest, WorldCanvasIsHitWhereTheCameraRayMeetsIt) {
    GameObject& cameraObject = TheScene.CreateGameObject("camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.Lens.Projection = EProjection::Orthographic;
    camera.Lens.OrthographicSize = 960; // one world unit per pixel on a 1080 x 1920 screen
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    Canvas& canvas = MakeCanvas();
    canvas.RenderMode = ERenderMode::WorldSpace;
    canvas.WorldCamera = &camera;
    auto& root = static_cast<RectTransform&>(canvas.GetTransform());
    root.SetLocalPosition({0, 0, 0});
    root.SetSizeDelta({200, 200});
    Image& image = MakeImage(canvas.GetGameObject(), "panel", {0, 0}, {100, 100});
    Events.Process(); // lays the canvas out for the viewport

    PointerEventData data(&Events);
    data.Position = {540 - 50, 960 - 50};
    std::vector<RaycastResult> results;
    Events.RaycastAll(data, results);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].GetObject(), &image.GetGameObject());
    EXPECT_NEAR(results[0].WorldPosition.x, -50.0f, 1e-2f);
    EXPECT_NEAR(results[0].WorldPosition.z, 0.0f, 1e-3f);
    EXPECT_NEAR(results[0].Distance, 10.0f, 0.5f);
    EXPECT_EQ(HitAt({540 + 50, 960 + 50}), nullptr);
    canvas.WorldCamera = nullptr;
    EXPECT_EQ(HitAt({540 - 50, 960 - 50}), nullptr);
}

} // namespace
} // namespace engine::ui::test

/*
 * Builds screen canvases and the black-screen and splash views in code. The two template functions
 * return a callable that makes a new object under the given parent on each call, so nothing is
 * created until it is invoked. Small helpers set anchors and add images and captions; what they
 * add ignores taps, and only the black screen's image takes them. The templates keep a reference
 * to the scene manager, which must outlive them.
 */
#include "shell/Installers/ShellViews.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quilvo/CustomGraphicRaycaster.h"
#include "screens/BlackScreen/BlackScreenView.h"
#include "screens/Splash/SplashLoadGameScreen.h"

namespace Runtime::Installers {

namespace {

// The cast is unchecked: the object must have been made as a UI object, through CreateUiChild or
// CreateObject with true as its last argument. On a plain transform the behaviour is undefined.
engine::RectTransform& Rect(engine::GameObject& object) { return static_cast<engine::RectTransform&>(object.GetTransform()); }

// Anchors at the parent's opposite corners with a zero size delta make the rectangle equal to the
// parent's, and it follows when the parent is resized.
void Stretch(engine::GameObject& object) {
    engine::RectTransform& rect = Rect(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

// Both anchors sit on one point, so the size delta is the full size and the offset is measured
// from that point. An anchor of {0.5, 0.5} with offset {0, 0} centres the object in its parent.
engine::GameObject& Place(engine::GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    engine::GameObject& object = parent.CreateUiChild(name);
    engine::RectTransform& rect = Rect(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

engine::ui::Image& Fill(engine::GameObject& object, engine::Color color, float radius = 0.0f) {
    auto& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    // A radius of 0 leaves the image's default shape. Half the side gives a circle: the splash
    // dots are 20 wide with radius 10.
    if (radius > 0.0f) {
        image.Shape = engine::ui::ESpriteShape::RoundedRect;
        image.CornerRadius = radius;
    }
    // Decoration must not catch taps meant for something beneath it. An image that should block
    // them has to turn this back on.
    image.RaycastTarget = false;
    return image;
}

engine::ui::Text& Caption(engine::GameObject& parent, const char* name, const std::string& text, float size,
                          engine::Color color, glm::vec2 offset) {
    // The box is 1000 wide whatever the text, and its height follows the font: size 190 gives 304.
    engine::GameObject& object = Place(parent, name, {0.5f, 0.5f}, offset, {1000.0f, size * 1.6f});
    auto& label = object.AddComponent<engine::ui::Text>();
    label.SetText(text);
    label.FontSize = size;
    label.Bold = true;
    label.Alignment = engine::ui::ETextAnchor::MiddleCenter;
    label.SetColor(color);
    label.RaycastTarget = false;
    return label;
}

// One tile of the splash row: a cream rounded tile with a divider and its dots.
void SplashTile(engine::GameObject& parent, float x, float tilt, int left, int right) {
    // The tilt is set on this empty parent, so the shadow, face, divider and dots turn together as
    // one piece.
    engine::GameObject& tile = Place(parent, "Tile", {0.5f, 0.5f}, {x, -40.0f}, {220.0f, 112.0f});
    Rect(tile).SetLocalEulerAngles({0.0f, 0.0f, tilt});
    // The parts overlap and are added back to front: shadow, face, divider, then dots.
    Fill(Place(tile, "Shadow", {0.5f, 0.5f}, {6.0f, -10.0f}, {220.0f, 112.0f}), {0.0f, 0.0f, 0.0f, 0.22f}, 26.0f);
    Fill(Place(tile, "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 112.0f}), {0.99f, 0.97f, 0.92f, 1.0f}, 26.0f);
    Fill(Place(tile, "Divider", {0.5f, 0.5f}, {0.0f, 0.0f}, {6.0f, 84.0f}), {0.78f, 0.74f, 0.68f, 1.0f}, 3.0f);
    // Dot places of a half tile, on a 3 x 3 grid.
    static const int layouts[7][6] = {{}, {4}, {0, 8}, {0, 4, 8}, {0, 2, 6, 8}, {0, 2, 4, 6, 8}, {0, 2, 3, 5, 6, 8}};
    // Unused entries of a layout row are filled with 0, which is also a real cell (top left), so
    // the count must bound the loop. Row 1 is {4, 0, 0, 0, 0, 0} and its count of 1 stops after
    // the centre dot. Tile values must lie in 0 to 6, or both tables are read out of bounds.
    static const int counts[7] = {0, 1, 2, 3, 4, 5, 6};
    for (int half = 0; half < 2; ++half) {
        const int value = half == 0 ? left : right;
        // A tile is 220 wide, so the middle of each half lies a quarter of that, 55, from the
        // centre.
        const float centre = half == 0 ? -55.0f : 55.0f;
        for (int i = 0; i < counts[value]; ++i) {
            const int cell = layouts[value][i];
            // The column is cell % 3 and the row cell / 3, counted from the top, so y is flipped.
            // For the left half with value 3, cells 0, 4 and 8 land at (-83, 28), (-55, 0) and
            // (-27, -28): a diagonal falling to the right.
            const glm::vec2 at{centre + (cell % 3 - 1) * 28.0f, (1 - cell / 3) * 28.0f};
            Fill(Place(tile, "Dot", {0.5f, 0.5f}, at, {20.0f, 20.0f}), {0.13f, 0.15f, 0.3f, 1.0f}, 10.0f);
        }
    }
}

} // namespace

engine::GameObject& CreateScreenCanvas(engine::SceneManager& scenes, const std::string& name, int sortingOrder) {
    return MakeScreenCanvas(scenes.CreateObject(nullptr, name, true), sortingOrder);
}

engine::GameObject& MakeScreenCanvas(engine::GameObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<engine::ui::CanvasScaler>();
    // The reference size is not set here; it is the scaler's own default.
    scaler.MatchMode = engine::ui::EScreenMatchMode::Expand;
    object.AddComponent<Quilvo::CustomGraphicRaycaster>();
    return object;
}

engine::Template<Screens::BlackScreen::BlackScreenView> BlackScreenViewTemplate(engine::SceneManager& scenes) {
    return [&scenes](engine::Transform* parent) -> Screens::BlackScreen::BlackScreenView& {
        engine::GameObject& object = scenes.CreateObject(parent, "BlackScreenView", true);
        Stretch(object);
        auto& image = object.AddComponent<engine::ui::Image>();
        // Taps stop here while the screen is covered.
        image.RaycastTarget = true;
        auto& view = object.AddComponent<Screens::BlackScreen::BlackScreenView>();
        // The image takes the view's colour at once, so it does not show its default colour until
        // the first change.
        image.SetColor(view.Color());
        // The callback keeps a reference to the image, which sits on the same object as the view.
        // Removing the image alone would leave that reference dangling.
        view.ApplyColor = [&image](const glm::vec4& color) { image.SetColor(color); };
        return view;
    };
}

engine::Template<Screens::Splash::SplashLoadGameScreenView> SplashViewTemplate(engine::SceneManager& scenes) {
    return [&scenes](engine::Transform* parent) -> Screens::Splash::SplashLoadGameScreenView& {
        engine::GameObject& object = scenes.CreateObject(parent, "SplashLoadGameScreenView", true);
        Stretch(object);
        // A sky that darkens upwards, in bands (the image has no gradient of its own).
        Fill(object, {0.55f, 0.82f, 0.98f, 1.0f});
        // Each band runs from its own lower edge to the top, so the bands pile up. The first
        // starts at 0.5 and the last at about 0.92, where all six overlap: at 0.12 opacity each
        // they cover 1 - 0.88^6, about 54%, of the light blue.
        for (int band = 0; band < 6; ++band) {
            engine::GameObject& strip = object.CreateUiChild("Sky");
            engine::RectTransform& rect = Rect(strip);
            rect.SetAnchorMin({0.0f, 0.5f + band * 0.0833f});
            rect.SetAnchorMax({1.0f, 1.0f});
            rect.SetSizeDelta({0.0f, 0.0f});
            rect.SetAnchoredPosition({0.0f, 0.0f});
            Fill(strip, {0.26f, 0.5f, 0.92f, 0.12f});
        }
        engine::GameObject& art = Place(object, "Art", {0.5f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
        // Added before the title so that it lies behind it, shifted 8 to the right and 8 down.
        Caption(art, "TitleShadow", "Pip Path", 190.0f, {0.1f, 0.16f, 0.4f, 0.35f}, {8.0f, 292.0f});
        Caption(art, "Title", "Pip Path", 190.0f, {1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 300.0f});
        // Neighbouring halves match, as in the game's row: 3|5, 5|2, 2|6. Centres 250 apart leave
        // 30 between untilted tiles.
        SplashTile(art, -250.0f, 8.0f, 3, 5);
        SplashTile(art, 0.0f, -4.0f, 5, 2);
        SplashTile(art, 250.0f, 6.0f, 2, 6);
        Caption(art, "Subtitle", "Match the dots. Keep walking.", 56.0f, {0.12f, 0.2f, 0.45f, 1.0f}, {0.0f, -260.0f});
        return object.AddComponent<Screens::Splash::SplashLoadGameScreenView>();
    };
}

} // namespace Runtime::Installers

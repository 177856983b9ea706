/*
 * Builds a canvas of widgets in code and connects them through one shared State object. The
 * constructor creates the objects from the outside in, stores pointers to the gauge, the status
 * text and the toggle, and only then adds the listeners and the frame handler that use them. From
 * there the UiEvents stage drives everything: input events are processed, a click or a toggle runs
 * its listener, and the render link is synced. Listeners and handler refer to State, so it must
 * outlive the last frame that runs them.
 */
#include "DemoUi.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderLink.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"

namespace demo {

using namespace engine;
using namespace engine::ui;

namespace {

// Both anchors sit on one point, so the size delta is the real size and the position is the offset
// from that point to the pivot. The panel, with anchor and pivot {1, 1} and position {-64, -64},
// has its top right corner 64 units inside the canvas corner. The cast is unchecked: the object
// must have a RectTransform, as those from CreateUiChild do.
RectTransform& Place(GameObject& go, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    auto& rect = static_cast<RectTransform&>(go.GetTransform());
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Text& Label(GameObject& parent, const std::string& text, float size, ETextAnchor alignment) {
    GameObject& go = parent.CreateUiChild("label");
    auto& rect = static_cast<RectTransform&>(go.GetTransform());
    // Anchors at opposite corners with a zero size delta make the label exactly as large as its
    // parent, also when the parent changes size.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    Text& label = go.AddComponent<Text>();
    label.SetText(text);
    label.FontSize = size;
    label.Alignment = alignment;
    // The text covers its whole parent, so it must not catch the pointer in place of the button or
    // toggle beneath it.
    label.RaycastTarget = false;
    return label;
}

ui::Image& RoundedImage(GameObject& go, Color color, float radius) {
    auto& image = go.AddComponent<ui::Image>();
    image.Shape = ESpriteShape::RoundedRect;
    image.CornerRadius = radius;
    image.SetColor(color);
    return image;
}

// Tints multiply the colour: the resting state is dimmed so that hover and selection brighten.
void Tints(Selectable& widget) {
    // The button's green of 0.55 shows as about 0.40 at rest and in full when selected. Pressed is
    // the darkest state.
    widget.TintColors.NormalColor = {0.72f, 0.72f, 0.76f, 1.0f};
    widget.TintColors.HighlightedColor = {0.9f, 0.9f, 0.92f, 1.0f};
    widget.TintColors.SelectedColor = {1.0f, 1.0f, 1.0f, 1.0f};
    widget.TintColors.PressedColor = {0.55f, 0.55f, 0.6f, 1.0f};
    widget.TintColors.FadeDuration = 0.15f;
}

// A white disc with a soft edge: a radial fill of it is a pie.
std::unique_ptr<Texture> MakeDisc(int size) {
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4));
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // The distance is taken from the pixel's centre, and alpha falls from 1 to 0 over the
            // last pixel of the radius. With size 128 the radius is 64; pixel (127, 64) lies about
            // 63.5 away, so its alpha is 0.498 * 255, stored as 126. Corner pixels clamp to 0.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
            // The colour stays white where alpha is 0 too, so filtering at the edge blends in no
            // dark fringe, and the image's own colour can tint the disc.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::clamp(r - d, 0.0f, 1.0f) * 255.0f);
        }
    return std::make_unique<Texture>(size, size, std::move(rgba));
}

} // namespace

// Lives on the heap so that its address stays fixed for the callbacks that hold it. It owns the
// disc texture, which the ring and the gauge only borrow; the three widget pointers are borrowed
// from the scene.
struct DemoUi::State {
    Application& App;
    std::unique_ptr<Texture> Disc = MakeDisc(128);
    EventSystem Events;
    CanvasRenderLink Link;
    int Clicks = 0;
    ui::Image* Gauge = nullptr;
    Text* Status = nullptr;
    Toggle* Sound = nullptr;

    State(Application& app, Renderer& renderer) : App(app), Events(app.Scenes(), app.GetInput()), Link(app.Scenes(), renderer) {}

    // Needs Status and Sound to be set, so the constructor calls it only after assigning both.
    void ShowStatus() {
        Status->SetText(fmt::format("Clicks: <b>{}</b>   Sound: <color=#{}>{}</color>", Clicks, Sound->IsOn() ? "7CFC9A" : "FF8A80",
                                    Sound->IsOn() ? "on" : "off"));
    }
};

DemoUi::DemoUi(Application& app, Scene& scene, Renderer& renderer) : _state(std::make_unique<State>(app, renderer)) {
    State& s = *_state;
    GameObject& root = scene.CreateUiObject("UiCanvas");
    root.AddComponent<Canvas>().SetSortingOrder(10);
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetMatchWidthOrHeight(1.0f); // the demo window is landscape: keep the height's scale
    root.AddComponent<GraphicRaycaster>();

    GameObject& panel = root.CreateUiChild("panel");
    Place(panel, {1, 1}, {1, 1}, {-64, -64}, {900, 860});
    RoundedImage(panel, {0.13f, 0.16f, 0.24f, 0.88f}, 40);
    GameObject& titleBox = panel.CreateUiChild("titleBox");
    Place(titleBox, {0, 1}, {0, 1}, {48, -36}, {800, 110});
    Label(titleBox, "UI <color=#FFD54F>toolkit</color>", 84, ETextAnchor::MiddleLeft).Bold = true;

    // A row laid out by a horizontal layout group: the button and the toggle.
    GameObject& row = panel.CreateUiChild("row");
    // The width is exactly what the children need: 380 for the button, 36 spacing and 388 for the
    // toggle make 804.
    Place(row, {0, 1}, {0, 1}, {48, -190}, {804, 180});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.Spacing = 36;
    layout.ChildAlignment = ETextAnchor::MiddleLeft;

    GameObject& buttonObject = row.CreateUiChild("button");
    Place(buttonObject, {0, 1}, {0.5f, 0.5f}, {0, 0}, {380, 160});
    RoundedImage(buttonObject, {0.26f, 0.55f, 0.96f, 1.0f}, 36);
    Button& button = buttonObject.AddComponent<Button>();
    Tints(button);
    Label(buttonObject, "Fill", 72, ETextAnchor::MiddleCenter).Bold = true;

    GameObject& toggleObject = row.CreateUiChild("toggle");
    Place(toggleObject, {0, 1}, {0.5f, 0.5f}, {0, 0}, {388, 160});
    RoundedImage(toggleObject, {0.32f, 0.36f, 0.46f, 1.0f}, 36);
    Toggle& toggle = toggleObject.AddComponent<Toggle>();
    Tints(toggle);
    GameObject& box = toggleObject.CreateUiChild("box");
    Place(box, {0, 0.5f}, {0, 0.5f}, {30, 0}, {100, 100});
    // The box and its check mark are decoration: with their raycasts off, a click on them reaches
    // the toggle's own image.
    RoundedImage(box, {0.95f, 0.95f, 0.95f, 1.0f}, 18).RaycastTarget = false;
    GameObject& check = box.CreateUiChild("check");
    Place(check, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    RoundedImage(check, {0.18f, 0.7f, 0.35f, 1.0f}, 10).RaycastTarget = false;
    toggle.CheckMark = check.GetComponent<ui::Image>();
    GameObject& toggleText = toggleObject.CreateUiChild("text");
    // The box ends at 30 + 100 = 130, so the text starts 20 units after it and ends at 380, inside
    // the toggle's 388.
    Place(toggleText, {0, 0}, {0, 0}, {150, 0}, {230, 160});
    Label(toggleText, "Sound", 64, ETextAnchor::MiddleLeft);
    // Sets the starting value silently; the status text that a notification would refresh does not
    // exist yet.
    toggle.SetIsOnWithoutNotify(true);

    // The gauge: a radial fill over a dim ring, its amount as text in the middle.
    GameObject& ringObject = panel.CreateUiChild("ring");
    Place(ringObject, {0, 1}, {0, 1}, {48, -420}, {380, 380});
    auto& ring = ringObject.AddComponent<ui::Image>();
    ring.Sprite = s.Disc.get();
    ring.SetColor({1, 1, 1, 0.14f});
    ring.RaycastTarget = false;
    GameObject& gaugeObject = ringObject.CreateUiChild("gauge");
    // The gauge is 40 units smaller than the disc behind it and centred, which leaves a dim rim 20
    // wide.
    Place(gaugeObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {340, 340});
    s.Gauge = &gaugeObject.AddComponent<ui::Image>();
    s.Gauge->Sprite = s.Disc.get();
    // The fill method and amount need the Filled type; together they cut the disc to a pie.
    s.Gauge->Type = EImageType::Filled;
    s.Gauge->FillMethod = EFillMethod::Radial360;
    s.Gauge->SetColor({1.0f, 0.78f, 0.25f, 1.0f});
    s.Gauge->SetFillAmount(0.65f);
    s.Gauge->RaycastTarget = false;

    GameObject& statusObject = panel.CreateUiChild("status");
    Place(statusObject, {0, 1}, {0, 1}, {470, -420}, {400, 380});
    s.Status = &Label(statusObject, "", 56, ETextAnchor::MiddleLeft);
    s.Sound = &toggle;
    s.ShowStatus();

    // The capture refers to the State object itself, not to the local name, so it stays valid
    // after the constructor returns.
    button.OnClick().AddListener([&s] {
        ++s.Clicks;
        // Each click aims 0.1 above the amount the gauge has now: from 0.65 to 0.75, 0.85, 0.95,
        // then 1.0 by the cap. The click after a full gauge starts over at 0.1. Testing against
        // 0.999 allows for float rounding.
        const float next = s.Gauge->FillAmount() >= 0.999f ? 0.1f : std::min(1.0f, s.Gauge->FillAmount() + 0.1f);
        FillTo(s.App.Tweens(), *s.Gauge, next, 0.3f);
        s.ShowStatus();
    });
    toggle.OnValueChanged().AddListener([&s](bool) { s.ShowStatus(); });

    s.Events.FirstSelectedGameObject = &buttonObject;
    // Events go first, so that what the listeners change is in place when the link syncs in the
    // same frame.
    app.AddFrameHandler(EFrameStage::UiEvents, [&s] {
        s.Events.Process();
        s.Link.Sync();
    });
}

// Defined here because destroying the unique_ptr needs the complete State, which the header only
// declares.
DemoUi::~DemoUi() = default;

} // namespace demo

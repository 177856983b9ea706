/*
 * Assembles the demo's widgets from plain UI objects in layers: a centred or stretched rectangle,
 * then a rounded panel or a label on it, then a selectable component on the panel. The returned
 * references point to components held by the object tree, and the value listeners capture sibling
 * components by reference, so these must live as long as the widget that calls them.
 */
#include "DemoWidgets.h"

#include <fmt/format.h>

namespace demo {

using namespace engine;
using namespace engine::ui;
using namespace CustomSelectables;

namespace {
const Color kButton{0.26f, 0.42f, 0.68f, 1.0f};
const Color kToggleOn{0.25f, 0.62f, 0.38f, 1.0f};
const Color kToggleOff{0.22f, 0.24f, 0.30f, 1.0f};

// The tint multiplies the image's colour: selection (keyboard focus) and hover brighten it.
void StyleSelectable(Selectable& widget) {
    // Resting at 0.8 leaves room to brighten: the button's blue of 0.68 shows as 0.544 at rest and
    // 0.68 under the pointer, while selection gives 0.612 with red raised, a warmer tone.
    widget.TintColors.NormalColor = {0.80f, 0.80f, 0.80f, 1.0f};
    widget.TintColors.HighlightedColor = {1.00f, 1.00f, 1.00f, 1.0f};
    widget.TintColors.SelectedColor = {1.25f, 1.15f, 0.90f, 1.0f};
    widget.TintColors.PressedColor = {0.55f, 0.55f, 0.55f, 1.0f};
    widget.TintColors.FadeDuration = 0.08f;
}
} // namespace

// Both anchors meet at the parent's centre, so the size delta is the full size and the offset runs
// from centre to centre. The cast is unchecked and relies on CreateUiChild giving a RectTransform.
GameObject& MakeRect(GameObject& parent, const std::string& name, glm::vec2 offset, glm::vec2 size) {
    GameObject& go = parent.CreateUiChild(name);
    auto& rect = static_cast<RectTransform&>(go.GetTransform());
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return go;
}

// With the anchors on opposite corners, a zero size delta means exactly the parent's size, also
// after the parent is resized.
GameObject& MakeStretched(GameObject& parent, const std::string& name) {
    GameObject& go = parent.CreateUiChild(name);
    auto& rect = static_cast<RectTransform&>(go.GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return go;
}

Image& MakePanel(GameObject& parent, const std::string& name, glm::vec2 offset, glm::vec2 size, Color color) {
    Image& image = MakeRect(parent, name, offset, size).AddComponent<Image>();
    image.Shape = ESpriteShape::RoundedRect;
    image.CornerRadius = 18.0f;
    image.SetColor(color);
    return image;
}

Text& MakeLabel(GameObject& parent, const std::string& text, float fontSize, Color color) {
    Text& label = MakeStretched(parent, "label").AddComponent<Text>();
    label.SetText(text);
    label.FontSize = fontSize;
    label.Alignment = ETextAnchor::MiddleCenter;
    // Lets the pointer reach the panel behind the text, which carries the button or toggle.
    label.RaycastTarget = false;
    label.SetColor(color);
    return label;
}

CustomButton& MakeButton(GameObject& parent, const std::string& label, glm::vec2 offset, glm::vec2 size) {
    Image& image = MakePanel(parent, label, offset, size, kButton);
    MakeLabel(image.GetGameObject(), label, 30.0f);
    auto& button = image.GetGameObject().AddComponent<CustomButton>();
    StyleSelectable(button);
    return button;
}

CustomToggle& MakeToggle(GameObject& parent, const std::string& label, glm::vec2 offset) {
    Image& image = MakePanel(parent, label, offset, {200, 64}, kToggleOff);
    MakeLabel(image.GetGameObject(), label, 28.0f);
    auto& toggle = image.GetGameObject().AddComponent<CustomToggle>();
    StyleSelectable(toggle);
    // Changes the image's own colour, not the tint, so the on state and the focus highlight show
    // together.
    toggle.onValueChanged().AddListener([&image](bool on) { image.SetColor(on ? kToggleOn : kToggleOff); });
    return toggle;
}

CustomSlider& MakeSlider(GameObject& parent, glm::vec2 offset, glm::vec2 size) {
    Image& track = MakePanel(parent, "slider", offset, size, kToggleOff);
    track.CornerRadius = size.y * 0.5f;
    GameObject& area = MakeStretched(track.GetGameObject(), "fill area");
    Image& fill = MakeStretched(area, "fill").AddComponent<Image>();
    fill.Shape = ESpriteShape::RoundedRect;
    fill.CornerRadius = size.y * 0.5f;
    fill.SetColor(kToggleOn);
    fill.RaycastTarget = false;
    GameObject& handleArea = MakeStretched(track.GetGameObject(), "handle area");
    // The slider stretches the handle over the area's height; the size adds 16 units to it.
    Image& handle = MakeRect(handleArea, "handle", {0, 0}, {size.y + 16, 16}).AddComponent<Image>();
    handle.Shape = ESpriteShape::RoundedRect;
    // For a track 24 high the handle is 40 wide and 24 + 16 = 40 high, so a radius of 20 makes it
    // a circle.
    handle.CornerRadius = (size.y + 16) * 0.5f;
    handle.SetColor({0.92f, 0.92f, 0.95f, 1.0f});
    // For a track 460 wide the centre is at 290 and the left edge at 240, 10 units past the
    // track's end.
    Text& value = MakeLabel(MakeRect(track.GetGameObject(), "value", {size.x * 0.5f + 60, 0}, {100, 48}), "0", 28.0f);

    auto& slider = track.GetGameObject().AddComponent<CustomSlider>();
    StyleSelectable(slider);
    // The tint goes to the handle, so focus brightens the knob and not the track.
    slider.TargetGraphic = Ref<Graphic>(&handle);
    slider.SetFillRect(static_cast<RectTransform*>(&fill.GetTransform()));
    slider.SetHandleRect(static_cast<RectTransform*>(&handle.GetTransform()));
    // The text changes only through this listener, so it is attached before the caller gets the
    // slider and sets a value.
    slider.onValueChanged().AddListener([&value](float v) { value.SetText(fmt::format("{:.0f}", v)); });
    return slider;
}

} // namespace demo

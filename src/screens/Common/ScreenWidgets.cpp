/*
 * Builds the screens' interface in code. MakeRect and MakeStretched create the child objects, and
 * the other builders add images or text to them; the canvas instead goes on an object the caller
 * supplies. A big button is assembled by ButtonBody from these pieces and then gets its selectable
 * and tint colours. The functions keep no state between calls, and each returns what it made so
 * the caller can adjust it further.
 */
#include "screens/Common/ScreenWidgets.h"

#include <algorithm>

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quilvo/CustomGraphicRaycaster.h"
#include "quilvo/customselectables/CustomButton.h"

namespace Screens::Common {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
namespace Colors = engine::Colors;
using namespace engine::ui;

namespace {

// The cast is unchecked, so the object must have a RectTransform.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

// Scales the colour channels and keeps the alpha, so a see-through colour stays as see-through.
Color Darker(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }

// A big button's object: a clear hit area over the whole button holding a darker base (the
// lip under the face) and the coloured face with its caption. The selectable goes on the hit
// area and tints the face, so switching the object off hides the whole button.
Image& ButtonBody(GameObject& parent, const std::string& name, const std::string& caption, glm::vec2 anchor,
                  glm::vec2 offset, glm::vec2 size, Color color, Image*& face) {
    // Each side is raised to the least touch size on its own, so a button can come out larger than
    // asked for.
    size = glm::max(size, glm::vec2(MinTouchTarget));
    Image& hit = MakeRect(parent, name, anchor, offset, size).AddComponent<Image>();
    hit.SetColor(Colors::Clear);
    // The panels and the caption below do not take raycasts, so a tap anywhere on the button
    // reaches this object.
    hit.RaycastTarget = true;
    GameObject& root = hit.GetGameObject();
    // Half the height gives round ends for buttons up to 112 high; taller ones keep 56.
    const float radius = std::min(size.y * 0.5f, 56.0f);
    MakePanel(root, "base", {0.5f, 0.5f}, {0.0f, -12.0f}, size, Darker(color, 0.68f), radius);
    face = &MakePanel(root, "face", {0.5f, 0.5f}, {0.0f, 0.0f}, size, color, radius);
    // The gloss is narrower than the face by 1.4 radii, to stay clear of the rounded corners. A
    // 600 x 160 button has radius 56, so its gloss is 521.6 x 25.6, centred 22.4 below the face's
    // top edge.
    MakePanel(face->GetGameObject(), "gloss", {0.5f, 1.0f}, {0.0f, -size.y * 0.14f}, {size.x - 1.4f * radius, size.y * 0.16f},
              {1.0f, 1.0f, 1.0f, 0.16f}, size.y * 0.08f);
    // The font follows the height between two limits: 160 high gives 67.2, anything under about 67
    // high gets 28, and from 200 up it stays at 84.
    MakeLabel(face->GetGameObject(), "caption", caption, std::clamp(size.y * 0.42f, 28.0f, 84.0f));
    return hit;
}

} // namespace

Canvas& MakeScreenCanvas(GameObject& object, int sortingOrder) {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.ScaleMode = EScaleMode::ScaleWithScreenSize;
    scaler.MatchMode = EScreenMatchMode::Expand;
    // Sizes and offsets given to the builders are units of this portrait layout, which the scaler
    // fits to the real screen.
    scaler.SetReferenceResolution({1080.0f, 1920.0f});
    object.AddComponent<Quilvo::CustomGraphicRaycaster>();
    return canvas;
}

// Both anchors are one point, so `size` is the full size and does not follow the parent. The pivot
// in the middle makes `offset` the distance from that point to the rectangle's centre.
GameObject& MakeRect(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    GameObject& object = parent.CreateUiChild(name);
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    return object;
}

GameObject& MakeStretched(GameObject& parent, const std::string& name, float inset) {
    GameObject& object = parent.CreateUiChild(name);
    RectTransform& rect = RectOf(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    // With the anchors on the parent's corners, the size delta is added to the parent's size: an
    // inset of 20 gives -40, which takes 20 off each side.
    rect.SetSizeDelta({-2.0f * inset, -2.0f * inset});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    return object;
}

Image& MakePanel(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                 Color color, float radius) {
    Image& image = MakeRect(parent, name, anchor, offset, size).AddComponent<Image>();
    image.Shape = ESpriteShape::RoundedRect;
    image.CornerRadius = radius;
    image.SetColor(color);
    // Panels let taps through; a caller that wants them must switch this on in the returned image.
    image.RaycastTarget = false;
    return image;
}

Image& MakeCard(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                Color color, float radius) {
    // The shadow is 12 larger each way, 6 per side, and its radius grows by the same 6 to keep the
    // corners even. It is a sibling of the card, so moving or hiding the returned image does not
    // affect it.
    MakePanel(parent, name + " shadow", anchor, offset + glm::vec2(0.0f, -18.0f), size + glm::vec2(12.0f),
              Palette::Shadow, radius + 6.0f);
    return MakePanel(parent, name, anchor, offset, size, color, radius);
}

Text& MakeLabel(GameObject& parent, const std::string& name, const std::string& text, float fontSize, Color color,
                ETextAnchor alignment, bool shadow) {
    // Used for the label and its shadow, so both start with the same text, size and alignment. A
    // later change to the returned label reaches the label alone; text that changes at run time is
    // simpler with `shadow` off.
    auto setUp = [&](Text& label, Color c) {
        label.SetText(text);
        label.FontSize = fontSize;
        label.Alignment = alignment;
        label.Bold = true;
        label.RaycastTarget = false;
        label.SetColor(c);
    };
    if (shadow) {
        GameObject& under = MakeStretched(parent, name + " shadow");
        // Moves the copy down by 7 percent of the font size, so 7 units at size 100.
        RectOf(under).SetAnchoredPosition({0.0f, -fontSize * 0.07f});
        // The shadow fades with the label: a label alpha of 0.5 gives 0.175.
        setUp(under.AddComponent<Text>(), {0.0f, 0.0f, 0.0f, 0.35f * color.a});
    }
    Text& label = MakeStretched(parent, name).AddComponent<Text>();
    setUp(label, color);
    return label;
}

// The tints rise from pressed (0.72) through normal (0.94) and highlighted (1.0) to selected
// (1.08), so focus shows as brightening and a press as darkening.
void StyleSelectable(Selectable& widget) {
    widget.TintColors.NormalColor = {0.94f, 0.94f, 0.94f, 1.0f};
    widget.TintColors.HighlightedColor = {1.0f, 1.0f, 1.0f, 1.0f};
    widget.TintColors.SelectedColor = {1.08f, 1.08f, 1.08f, 1.0f};
    widget.TintColors.PressedColor = {0.72f, 0.72f, 0.72f, 1.0f};
    widget.TintColors.FadeDuration = 0.08f;
}

Button& MakeBigButton(GameObject& parent, const std::string& name, const std::string& caption, glm::vec2 anchor,
                      glm::vec2 offset, glm::vec2 size, Color color) {
    Image* face = nullptr;
    auto& button = ButtonBody(parent, name, caption, anchor, offset, size, color, face).GetGameObject().AddComponent<Button>();
    // Tints the face and not the clear hit image on the button's own object; the base keeps its
    // colour in every state.
    button.TargetGraphic = Ref<Graphic>(face);
    StyleSelectable(button);
    return button;
}

// Same body, target and style as MakeBigButton with a CustomButton on the hit area; keep the two
// in step.
CustomSelectables::CustomButton& MakeBigCustomButton(GameObject& parent, const std::string& name, const std::string& caption,
                                                     glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, Color color) {
    Image* face = nullptr;
    auto& button = ButtonBody(parent, name, caption, anchor, offset, size, color, face)
                       .GetGameObject()
                       .AddComponent<CustomSelectables::CustomButton>();
    button.TargetGraphic = Ref<Graphic>(face);
    StyleSelectable(button);
    return button;
}

} // namespace Screens::Common

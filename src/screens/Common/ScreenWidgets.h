#pragma once
// The look of the game's screens: one palette and the builders every view template uses, so
// that all screens share rounded panels, chunky buttons and shadowed captions. Sizes are canvas
// units of the 1080 x 1920 reference.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/ETextAnchor.h"

namespace engine::ui {
class Button;
class Canvas;
class Image;
class Selectable;
class Text;
} // namespace engine::ui
namespace CustomSelectables {
class CustomButton;
}

namespace Screens::Common {

namespace Palette {
inline constexpr engine::Color Ink{0.11f, 0.13f, 0.27f, 1.0f};       // captions on light panels
inline constexpr engine::Color Panel{0.99f, 0.97f, 0.92f, 1.0f};     // cream card
inline constexpr engine::Color PanelDark{0.16f, 0.19f, 0.38f, 1.0f};  // navy pill behind read-outs
inline constexpr engine::Color Shadow{0.0f, 0.0f, 0.0f, 0.28f};
inline constexpr engine::Color Play{0.30f, 0.80f, 0.36f, 1.0f};
inline constexpr engine::Color Next{0.22f, 0.62f, 0.98f, 1.0f};
inline constexpr engine::Color Retry{1.00f, 0.50f, 0.18f, 1.0f};
inline constexpr engine::Color Danger{0.93f, 0.30f, 0.36f, 1.0f};
inline constexpr engine::Color Neutral{0.58f, 0.62f, 0.74f, 1.0f};
inline constexpr engine::Color Gold{1.00f, 0.80f, 0.20f, 1.0f};
inline constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color Dim{0.04f, 0.05f, 0.12f, 0.62f}; // full-screen faders
} // namespace Palette

// Smallest edge of anything the player taps, at the reference size.
inline constexpr float MinTouchTarget = 48.0f;

// Makes `object` a root canvas of the screen: overlay, scaled so that the whole 1080 x 1920
// reference stays visible (portrait phones match the width, landscape windows the height), with
// the window framework's raycaster.
engine::ui::Canvas& MakeScreenCanvas(engine::GameObject& object, int sortingOrder = 0);

// A child whose pivot sits at `offset` from the normalised point `anchor` of the parent.
engine::GameObject& MakeRect(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size);
// A child covering the parent, `inset` units in from each edge.
engine::GameObject& MakeStretched(engine::GameObject& parent, const std::string& name, float inset = 0.0f);

// A rounded rectangle; not a raycast target unless asked.
engine::ui::Image& MakePanel(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                             glm::vec2 size, engine::Color color, float radius = 36.0f);
// A rounded card with a soft drop shadow under it; answers the card.
engine::ui::Image& MakeCard(engine::GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                            glm::vec2 size, engine::Color color, float radius = 48.0f);

// Bold text over the whole parent; with `shadow` a darker copy sits a few units below it.
engine::ui::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                            engine::Color color = Palette::White,
                            engine::ui::ETextAnchor alignment = engine::ui::ETextAnchor::MiddleCenter, bool shadow = true);

// A chunky button: a coloured rounded face over a darker base, with a caption. Both the
// engine's button and the framework's custom button are built the same way.
engine::ui::Button& MakeBigButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                  glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, engine::Color color);
CustomSelectables::CustomButton& MakeBigCustomButton(engine::GameObject& parent, const std::string& name,
                                                     const std::string& caption, glm::vec2 anchor, glm::vec2 offset,
                                                     glm::vec2 size, engine::Color color);

// The shared tint of tappable widgets: slightly dim at rest, bright when hovered or selected,
// dark while pressed.
void StyleSelectable(engine::ui::Selectable& widget);

} // namespace Screens::Common

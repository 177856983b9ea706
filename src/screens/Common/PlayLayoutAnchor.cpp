/*
 * On each Update, works out the PlayLayout for the canvas's aspect and puts the object's anchors
 * on the chosen part, so the rectangle follows a resize or rotation.
 */
#include "screens/Common/PlayLayoutAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace Screens::Common {

void PlayLayoutAnchor::Fit() {
    const auto* canvas = GetGameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!canvas) return;
    const glm::ivec2 screen = canvas->ScreenSize();
    // Keeps a zero height out of the division below; the rectangle stays as it was.
    if (screen.x <= 0 || screen.y <= 0) return;
    using ECS::Game::Views::Look::PlayLayout;
    // Width over height: 1080 x 1920 gives 0.5625, 1920 x 1080 about 1.78.
    const PlayLayout layout = PlayLayout::For(static_cast<float>(screen.x) / static_cast<float>(screen.y));
    const auto& rect = Part == EPart::Caption ? layout.Caption : Part == EPart::Tray ? layout.Tray : layout.Play;
    auto& transform = static_cast<engine::RectTransform&>(GetTransform());
    const glm::vec2 min(rect.X0, rect.Y0), max(rect.X1, rect.Y1);
    if (transform.AnchorMin() == min && transform.AnchorMax() == max && transform.SizeDelta() == glm::vec2(0.0f)) return;
    transform.SetAnchorMin(min);
    transform.SetAnchorMax(max);
    transform.SetSizeDelta({0.0f, 0.0f});
    transform.SetAnchoredPosition({0.0f, 0.0f});
}

} // namespace Screens::Common

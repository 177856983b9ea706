#include "game/views/look/PlayLayout.h"

#include <algorithm>

namespace ECS::Game::Views::Look {

PlayLayout PlayLayout::For(float aspect) {
    PlayLayout layout;
    if (!(aspect > 0.0f)) aspect = 1.0f;
    // The HUD pills are laid out on the canvas, which scales by the smaller of the screen's two
    // ratios to the 1080 x 1920 reference; they reach 190 reference units down from the top.
    const float canvasShare = std::min(aspect * 1920.0f / 1080.0f, 1.0f);
    const float hudBand = std::clamp(190.0f / 1920.0f * canvasShare, 0.05f, 0.12f);
    // The pause button sits under the coin read-out, down to 340 units from the top.
    const float pauseBand = std::clamp(350.0f / 1920.0f * canvasShare, 0.08f, 0.2f);
    layout.Landscape = aspect > 1.0f;
    if (!layout.Landscape) {
        layout.Tray = {0.0f, 0.0f, 1.0f, 0.255f};
        layout.Caption = {0.0f, 0.205f, 1.0f, 0.255f};
        layout.Tiles = {0.02f, 0.012f, 0.98f, 0.2f};
        layout.Hud = {0.0f, 1.0f - hudBand, 1.0f, 1.0f};
        layout.Play = {0.0f, layout.Tray.Y1, 1.0f, layout.Hud.Y0};
        layout.WalkerX = 0.5f;
        layout.WalkerY = layout.Play.Y0 + 0.16f * layout.Play.Height();
    } else {
        // A column about as wide as two pool tiles side by side, under the coin read-out and the
        // pause button.
        const float width = std::clamp(0.42f / aspect, 0.2f, 0.3f);
        layout.Hud = {0.0f, 1.0f - hudBand, 1.0f, 1.0f};
        layout.Tray = {1.0f - width, 0.0f, 1.0f, 1.0f - pauseBand};
        layout.Caption = {layout.Tray.X0, layout.Tray.Y1 - 0.1f, 1.0f, layout.Tray.Y1};
        layout.Tiles = {layout.Tray.X0 + 0.01f, 0.02f, 0.99f, layout.Caption.Y0 - 0.01f};
        layout.Play = {0.0f, 0.0f, layout.Tray.X0, layout.Hud.Y0};
        layout.WalkerX = layout.Play.CentreX();
        layout.WalkerY = 0.22f;
    }
    return layout;
}

} // namespace ECS::Game::Views::Look

/*
 * Draws the title decorations out of rounded panels, stretched images and labels. The pieces are
 * created from back to front: a shadow before its tile, the sky before the sea and the clouds.
 */
#include "screens/Common/ScreenArt.h"

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::Common {

namespace {

// Pip places in a 3 x 3 grid (x, y in -1..1) for 0 to 6 pips.
const std::array<std::vector<glm::vec2>, 7>& PipLayouts() {
    // Built on first use and shared by later calls; the index is the pip count.
    static const std::array<std::vector<glm::vec2>, 7> layouts = {{
        {},
        {{0, 0}},
        {{-1, 1}, {1, -1}},
        {{-1, 1}, {0, 0}, {1, -1}},
        {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}},
        {{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}},
        {{-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}},
    }};
    return layouts;
}

void Pips(engine::GameObject& half, float size, int count) {
    // A count outside the table leaves the half blank and keeps the index below in range.
    if (count < 0 || count > 6) return;
    // In the logo's tiles of width 110 the pips are 19.8 wide and their centres 29.7 apart. The
    // outermost edge is then 39.6 from the centre, inside the half's 55.
    const float step = size * 0.27f;
    // Half of this is also the corner radius, which makes each square panel round.
    const float pip = size * 0.18f;
    for (glm::vec2 at : PipLayouts()[static_cast<size_t>(count)])
        MakePanel(half, "pip", {0.5f, 0.5f}, at * step, {pip, pip}, Palette::Ink, pip * 0.5f);
}

} // namespace

void MakeDomino(engine::GameObject& parent, glm::vec2 anchor, glm::vec2 offset, float size, int pipsTop, int pipsBottom) {
    const glm::vec2 tile(size, size * 2.0f);
    MakePanel(parent, "domino shadow", anchor, offset + glm::vec2(0, -size * 0.1f), tile, Palette::Shadow, size * 0.18f);
    engine::ui::Image& body = MakePanel(parent, "domino", anchor, offset, tile, Palette::Panel, size * 0.18f);
    // Bar and pips become children of the tile's body, so they move and hide with it; the shadow
    // is a sibling and does not.
    engine::GameObject& tileObject = body.GetGameObject();
    MakePanel(tileObject, "bar", {0.5f, 0.5f}, {0, 0}, {size * 0.8f, size * 0.05f}, {0.75f, 0.72f, 0.66f, 1.0f}, 2.0f);
    // The tile is twice as high as wide, so anchors at 3/4 and 1/4 centre each square half on its
    // own part: for width 110, at heights 165 and 55 of 220.
    Pips(MakeRect(tileObject, "top", {0.5f, 0.75f}, {0, 0}, {size, size}), size, pipsTop);
    Pips(MakeRect(tileObject, "bottom", {0.5f, 0.25f}, {0, 0}, {size, size}), size, pipsBottom);
}

void MakeLogo(engine::GameObject& parent, glm::vec2 offset) {
    // The offset runs from the parent's top centre to the middle of this box, so an offset of -310
    // puts the top of the 620 high box on the parent's top edge.
    engine::GameObject& logo = MakeRect(parent, "logo", {0.5f, 1.0f}, offset, {1000, 620});
    // Touching numbers match along the row as in a laid chain: 1-3, 3-5, 5-2, 2-6. Change one tile
    // and its neighbours must follow.
    MakeDomino(logo, {0.5f, 0.5f}, {-300, 150}, 110, 1, 3);
    MakeDomino(logo, {0.5f, 0.5f}, {-100, 180}, 110, 3, 5);
    MakeDomino(logo, {0.5f, 0.5f}, {100, 150}, 110, 5, 2);
    MakeDomino(logo, {0.5f, 0.5f}, {300, 180}, 110, 2, 6);
    MakeLabel(MakeRect(logo, "title", {0.5f, 0.5f}, {0, -150}, {1000, 220}), "title", "PIP PATH", 190, Palette::White);
    MakeLabel(MakeRect(logo, "tagline", {0.5f, 0.5f}, {0, -290}, {1000, 80}), "tagline", "match the pips, walk the path", 52,
              {1.0f, 0.95f, 0.75f, 1.0f});
}

void MakeBackdrop(engine::GameObject& parent) {
    engine::ui::Image& sky = MakeStretched(parent, "sky").AddComponent<engine::ui::Image>();
    sky.SetColor({0.35f, 0.66f, 0.98f, 1.0f});
    sky.RaycastTarget = false;
    engine::GameObject& low = MakeStretched(parent, "sea");
    auto& lowRect = static_cast<engine::RectTransform&>(low.GetTransform());
    // Only the upper anchor moves, so the sea covers the bottom 38 percent of the parent at any
    // size.
    lowRect.SetAnchorMax({1.0f, 0.38f});
    engine::ui::Image& sea = low.AddComponent<engine::ui::Image>();
    sea.SetColor({0.16f, 0.47f, 0.86f, 1.0f});
    sea.RaycastTarget = false;
    // Soft clouds.
    MakePanel(parent, "cloud", {0.2f, 0.82f}, {0, 0}, {380, 120}, {1, 1, 1, 0.35f}, 60);
    // Each cloud's radius is half its height, which makes the ends fully round.
    MakePanel(parent, "cloud", {0.78f, 0.9f}, {0, 0}, {300, 100}, {1, 1, 1, 0.3f}, 50);
    MakePanel(parent, "cloud", {0.85f, 0.55f}, {0, 0}, {260, 90}, {1, 1, 1, 0.22f}, 45);
    MakePanel(parent, "cloud", {0.1f, 0.5f}, {0, 0}, {220, 80}, {1, 1, 1, 0.2f}, 40);
}

} // namespace Screens::Common

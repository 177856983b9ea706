#include <gtest/gtest.h>

#include "support/ScratchDirectory.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenBounds.h"
#include "engine/ui/Image.h"
#include "game/views/look/Framing.h"
#include "screens/GameHud/GameHoodView.h"
#include "screens/InGameMenu/InGameMenuView.h"
#include "screens/Pause/PauseButtonView.h"
#include "shell/Composition/PipPathGame.h"

namespace {

using Runtime::Composition::PipPathGame;

// The rectangles of what the player reads and taps on the first level's start screen: every
// visible image of the HUD, the pause button and the in-game menu (not the menu's full-screen
// dimmer), and the pool with its tray.
struct Footprint {
    std::vector<std::pair<std::string, engine::Rect>> Parts;
    bool Pause = false;
};

void AddImages(Footprint& out, engine::GameObject& root, const engine::GameObject* skip) {
    for (engine::ui::Image* image : root.GetComponentsInChildren<engine::ui::Image>()) {
        engine::GameObject& object = image->GetGameObject();
        if (!image->Enabled() || image->DisplayedColor().a <= 0.01f) continue;
        bool skipped = false;
        for (const engine::Transform* t = &object.GetTransform(); t && skip; t = t->Parent())
            if (&t->GetGameObject() == skip) skipped = true;
        if (skipped) continue;
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.GetTransform());
        if (rect) out.Parts.emplace_back(object.Name(), engine::UiScreenRect(*rect));
    }
}

Footprint StartScreen(const engine::SafeAreaInsets& insets, glm::ivec2 size) {
    ScratchDirectory data;
    auto* platform = new engine::HeadlessPlatform({.DrawableSize = size, .SafeArea = insets});
    PipPathGame game(std::unique_ptr<engine::IPlatform>(platform), {.DataDirectory = data.Text(), .Seed = 7});
    Footprint out;
    for (int frame = 0; frame < 900; ++frame) {
        game.App().RunFrame();
        auto* menu = game.App().Scenes().FindObjectOfType<Screens::InGameMenu::InGameMenuView>();
        if (!menu || !menu->PlayButton || !menu->PlayButton->ActiveInHierarchy() || frame < 300) continue;
        auto* hud = game.App().Scenes().FindObjectOfType<Screens::GameHud::GameHoodView>();
        auto* pool = game.App().Scenes().FindObjectOfType<ECS::Game::Views::Look::PoolFraming>();
        if (!hud || !pool || !game.GameCamera()) continue;
        AddImages(out, hud->GetGameObject(), nullptr);
        auto* pause = game.App().Scenes().FindObjectOfType<Screens::Pause::PauseButtonView>();
        if (pause) AddImages(out, pause->GetGameObject(), nullptr);
        out.Pause = pause != nullptr;
        AddImages(out, menu->GetGameObject(), menu->FaderAll);
        if (const auto bounds = engine::MeshScreenBounds(pool->GetGameObject(), *game.GameCamera()))
            out.Parts.emplace_back("pool", *bounds);
        break;
    }
    return out;
}

// A phone of 360 x 780 CSS pixels at three device pixels each, with a notch band of 47 CSS
// pixels at the top and a home indicator band of 34 at the bottom; in landscape the notch is at
// the side.
TEST(SafeAreaTest, NothingOfTheHudThePauseButtonTheMenuOrThePoolLiesInTheBandsOfANotchedPhone) {
    struct Case {
        const char* What;
        glm::ivec2 Size;
        engine::SafeAreaInsets Insets;
    };
    const Case cases[] = {
        {"portrait", {1080, 2340}, {.Left = 0, .Top = 141, .Right = 0, .Bottom = 102}},
        {"landscape", {2340, 1080}, {.Left = 141, .Top = 0, .Right = 141, .Bottom = 63}},
    };
    for (const Case& c : cases) {
        const engine::Rect safe{{c.Insets.Left, c.Insets.Bottom},
                                {static_cast<float>(c.Size.x) - c.Insets.Right, static_cast<float>(c.Size.y) - c.Insets.Top}};
        const Footprint fitted = StartScreen(c.Insets, c.Size);
        ASSERT_GE(fitted.Parts.size(), 3u) << c.What << ": the start screen never showed";
        bool sawPool = false;
        for (const auto& [name, r] : fitted.Parts) {
            sawPool |= name == "pool";
            EXPECT_TRUE(r.Min.x >= safe.Min.x - 0.5f && r.Min.y >= safe.Min.y - 0.5f && r.Max.x <= safe.Max.x + 0.5f &&
                        r.Max.y <= safe.Max.y + 0.5f)
                << c.What << ": " << name << fmt::format(" ({:.0f},{:.0f})-({:.0f},{:.0f})", r.Min.x, r.Min.y, r.Max.x, r.Max.y);
        }
        EXPECT_TRUE(sawPool) << c.What;
        EXPECT_TRUE(fitted.Pause) << c.What << ": the pause button shows";

        // Without insets the same screen reaches into those bands: the check above means something.
        const Footprint whole = StartScreen({}, c.Size);
        bool inBands = false;
        for (const auto& [name, r] : whole.Parts)
            inBands |= r.Max.y > safe.Max.y + 1.0f || r.Min.y < safe.Min.y - 1.0f || r.Min.x < safe.Min.x - 1.0f ||
                       r.Max.x > safe.Max.x + 1.0f;
        EXPECT_TRUE(inBands) << c.What;
    }
}

} // namespace

/*
 * Builds the splash artwork in code: a root stretched over its parent, then backdrop, logo,
 * caption and a row of dots, with the view component on the root as the result.
 */
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "screens/Common/ScreenArt.h"
#include "screens/Common/ScreenWidgets.h"
#include "screens/Splash/SplashLoadGameScreen.h"

namespace Screens::Splash {

using namespace Common;

engine::Template<SplashLoadGameScreenView> SplashLoadGameScreenView::MakeTemplate(engine::SceneManager& scenes) {
    // The lambda holds the scene manager by reference, so the manager has to outlive the returned
    // template.
    return [&scenes](engine::Transform* parent) -> SplashLoadGameScreenView& {
        engine::GameObject& root = scenes.CreateObject(parent, "SplashLoadGameScreenView", true);
        auto& rect = static_cast<engine::RectTransform&>(root.GetTransform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& view = root.AddComponent<SplashLoadGameScreenView>();
        MakeBackdrop(root);
        MakeLogo(root, {0, -760});
        engine::GameObject& bar = MakePanel(root, "loading pill", {0.5f, 0.0f}, {0, 300}, {560, 120}, Palette::PanelDark, 60)
                                      .GetGameObject();
        MakeLabel(bar, "loading", "LOADING...", 56);
        // Centres the row on the screen: (i - 1) * 70 puts the dots at x = -70, 0 and 70. The
        // first is gold, the other two are half-transparent white.
        for (int i = 0; i < 3; ++i)
            MakePanel(root, "dot", {0.5f, 0.0f}, {(i - 1) * 70.0f, 180}, {40, 40},
                      i == 0 ? Palette::Gold : engine::Color{1, 1, 1, 0.5f}, 20);
        return view;
    };
}

} // namespace Screens::Splash

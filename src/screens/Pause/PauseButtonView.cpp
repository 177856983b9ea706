/*
 * Builds the pause button in code: a full-size root kept inside the safe area, holding a shadow, a
 * round disc and two bars. The disc's object carries the Button component, which the template
 * stores in the view for the controller to listen to.
 */
#include "screens/Pause/PauseButtonView.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "screens/Common/SafeAreaFitter.h"
#include "engine/ui/Image.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::Pause {

using namespace Common;

engine::Template<PauseButtonView> PauseButtonView::MakeTemplate(engine::SceneManager& scenes) {
    return [&scenes](engine::Transform* parent) -> PauseButtonView& {
        engine::GameObject& root = scenes.CreateObject(parent, "PauseButtonView", true);
        auto& rect = static_cast<engine::RectTransform&>(root.GetTransform());
        // Stretches the root over its whole parent, so the panels anchored at {1, 1} hang from the
        // top right corner.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& view = root.AddComponent<PauseButtonView>();
        // Clear of a notch and a status bar.
        root.AddComponent<Common::SafeAreaFitter>();

        // Made before the disc so that it lies beneath it, and placed 8 units lower (-278 against
        // -270) so that its edge shows. A corner radius of half the size turns the square panel
        // into a circle.
        MakePanel(root, "shadow", {1.0f, 1.0f}, {-110, -278}, glm::vec2(Size), Palette::Shadow, Size * 0.5f);
        engine::ui::Image& disc = MakePanel(root, "PauseButton", {1.0f, 1.0f}, {-110, -270}, glm::vec2(Size), Palette::PanelDark,
                                            Size * 0.5f);
        // Lets the disc take the pointer, since the button sits on this same object.
        disc.RaycastTarget = true;
        engine::GameObject& button = disc.GetGameObject();
        // The bars stand 40 units apart and are 24 wide, which leaves a gap of 16 between them.
        for (float x : {-20.0f, 20.0f}) MakePanel(button, "bar", {0.5f, 0.5f}, {x, 0}, {24, 64}, Palette::White, 6);
        view.Button = &button.AddComponent<engine::ui::Button>();
        view.Button->TargetGraphic = engine::Ref<engine::ui::Graphic>(&disc);
        // Keeps directional focus movement from leading to or from this button.
        view.Button->Nav.Mode = engine::ui::ENavigationMode::None;
        StyleSelectable(*view.Button);
        return view;
    };
}

} // namespace Screens::Pause

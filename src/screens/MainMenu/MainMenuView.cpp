/*
 * Builds the main menu's object tree in code. MakeTemplate only returns a function; each run of it
 * creates a fresh root under the given parent, adds the view, the decoration and the buttons, and
 * stores the buttons in the view's fields for the controller and UiSounds to use.
 */
#include "screens/MainMenu/MainMenuView.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "quilvo/customselectables/CustomButton.h"
#include "screens/Common/ScreenArt.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::MainMenu {

using namespace Common;

engine::Template<MainMenuView> MainMenuView::MakeTemplate(engine::SceneManager& scenes) {
    // The scene manager is captured by reference and must outlive the template.
    return [&scenes](engine::Transform* parent) -> MainMenuView& {
        engine::GameObject& root = scenes.CreateObject(parent, "MainMenuView", true);
        auto& rect = static_cast<engine::RectTransform&>(root.GetTransform());
        // Anchors at opposite corners with a zero size delta make the root fill its parent at
        // whatever size that has.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& view = root.AddComponent<MainMenuView>();
        MakeBackdrop(root);
        MakeLogo(root, {0, -520});
        view.NewGame = &MakeBigCustomButton(root, "NewGame", "PLAY", {0.5f, 0.0f}, {0, 720}, {680, 220}, Palette::Play);
        view.Exit = &MakeBigCustomButton(root, "Exit", "EXIT", {0.5f, 0.0f}, {0, 440}, {480, 160}, Palette::Danger);
        return view;
    };
}

// Reads the fields when called, so it has to run after the template has set them.
std::vector<KelvUtils::KelvAudio::Attributes::UiSound> MainMenuView::UiSounds() { return {{NewGame, "click"}, {Exit, "click"}}; }

} // namespace Screens::MainMenu

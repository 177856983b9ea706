/*
 * Builds the pop-up's object tree in code and hands its parts to the view's public fields, which
 * the view controller then drives. The template creates the widgets; InjectFrom separately
 * supplies the managers needed for fading and for selection. Child order matters throughout, since
 * later siblings are drawn over earlier ones.
 */
#include "screens/ConsentPopUp/ConsentPopUpTarget.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quilvo/customselectables/CustomButton.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::ConsentPopUp {

using namespace Common;

// Must run before the pop-up is first shown, because the controller's StartSequence throws while
// the tween manager is null.
void ConsentPopUpTarget::InjectFrom(engine::di::Container& container) {
    auto& app = container.Resolve<engine::Application>();
    _tweens = &app.Tweens();
    _scenes = &app.Scenes();
}

engine::Template<ConsentPopUpTarget> ConsentPopUpTarget::MakeTemplate(engine::SceneManager& scenes) {
    // The scene manager is captured by reference, so it must outlive the template.
    return [&scenes](engine::Transform* parent) -> ConsentPopUpTarget& {
        engine::GameObject& root = scenes.CreateObject(parent, "ConsentPopUpTarget", true);
        auto& rect = static_cast<engine::RectTransform&>(root.GetTransform());
        // Anchors at opposite corners with a zero size delta stretch the root over its whole
        // parent.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& view = root.AddComponent<ConsentPopUpTarget>();
        view.canvasGroup = &root.AddComponent<engine::ui::CanvasGroup>();
        view.canvasGroup->SetAlpha(0.0f);

        // The dim backdrop takes the taps meant for the screen below.
        auto& backdrop = MakeStretched(root, "backdrop").AddComponent<engine::ui::Image>();
        backdrop.SetColor(Palette::Dim);
        backdrop.RaycastTarget = true;

        engine::ui::Image& card = MakeCard(root, "card", {0.5f, 0.5f}, {0, 0}, {900, 700}, Palette::Panel);
        engine::GameObject& body = card.GetGameObject();
        // A radius of 60 is half the height of 120, which makes the ribbon's ends fully round.
        MakePanel(body, "ribbon", {0.5f, 1.0f}, {0, 0}, {520, 120}, Palette::Next, 60);
        // MakeLabel fills its parent, so the caption gets a rectangle of its own, matching the
        // ribbon and placed after it.
        MakeLabel(MakeRect(body, "ribbon caption", {0.5f, 1.0f}, {0, 0}, {520, 120}), "caption", "QUESTION", 56);
        engine::GameObject& titleBox = MakeRect(body, "title box", {0.5f, 0.5f}, {0, 70}, {780, 300});
        view.Title = &MakeLabel(titleBox, "Title", "", 64, Palette::Ink, engine::ui::ETextAnchor::MiddleCenter, false);
        // The button centres are 400 apart and each button is 340 wide, which leaves a gap of 60
        // between them.
        view.No = &MakeBigCustomButton(body, "No", "NO", {0.5f, 0.0f}, {-200, 130}, {340, 150}, Palette::Danger);
        view.Yes = &MakeBigCustomButton(body, "Yes", "YES", {0.5f, 0.0f}, {200, 130}, {340, 150}, Palette::Play);

        // Last child: drawn and hit above everything else of the pop-up.
        engine::GameObject& blocker = MakeStretched(root, "blockMouse");
        auto& blockImage = blocker.AddComponent<engine::ui::Image>();
        // Fully transparent, yet still a raycast target: it stops taps without changing the look.
        blockImage.SetColor(engine::Colors::Clear);
        blockImage.RaycastTarget = true;
        // Starts off; the controller's SetBlocked switches it during fades.
        blocker.SetActive(false);
        view.blockMouse = &blocker;
        return view;
    };
}

std::vector<KelvUtils::KelvAudio::Attributes::UiSound> ConsentPopUpTarget::UiSounds() { return {{No, "click"}, {Yes, "click"}}; }

} // namespace Screens::ConsentPopUp

/*
 * Builds the pause card in code and turns the back keys into a single callback. The template
 * creates the object tree and fills the view's pointers, and injection then supplies the input.
 * Resume has to be set before injection, or no default selection is added. The captions and
 * colours given to the two switches here are only a start, since the controller repaints them
 * through ShowSwitch at each showing.
 */
#include "screens/Pause/PauseView.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quilvo/customselectables/CustomButton.h"
#include "screens/Common/DefaultSelection.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::Pause {

using namespace Common;

void PauseView::InjectFrom(engine::di::Container& container) {
    _input = &container.Resolve<engine::Application>().GetInput();
    // The look for an existing DefaultSelection keeps a repeated injection from adding a second
    // one.
    if (Resume && !GetGameObject().GetComponent<DefaultSelection>()) AddDefaultSelection(GetGameObject(), *Resume);
}

void PauseView::Update() {
    // Calling an empty std::function throws, so the keys are ignored until a back action has been
    // set.
    if (!_input || !_back) return;
    using engine::ENavigation;
    // Both keys going down in one frame still make one call, as they share the condition.
    if (_input->GetNavigationDown(ENavigation::Cancel) || _input->GetNavigationDown(ENavigation::Pause)) _back();
}

void PauseView::ShowSwitch(CustomSelectables::CustomButton& button, const char* name, bool on) {
    const std::string caption = std::string(name) + (on ? ": ON" : ": OFF");
    for (auto* text : button.GetGameObject().GetComponentsInChildren<engine::ui::Text>(true)) text->SetText(caption);
    // A target graphic that is missing or is not an Image gives null here; the caption has changed
    // by then and only the colour is left alone.
    if (auto* face = dynamic_cast<engine::ui::Image*>(button.TargetGraphic.Get())) face->SetColor(on ? Palette::Next : Palette::Neutral);
}

engine::Template<PauseView> PauseView::MakeTemplate(engine::SceneManager& scenes) {
    // The template keeps a reference to the scene manager, which must therefore outlive it.
    return [&scenes](engine::Transform* parent) -> PauseView& {
        engine::GameObject& root = scenes.CreateObject(parent, "PauseView", true);
        auto& rect = static_cast<engine::RectTransform&>(root.GetTransform());
        // Anchors in opposite corners with no size delta make the root exactly as large as its
        // parent.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& view = root.AddComponent<PauseView>();
        view.Group = &root.AddComponent<engine::ui::CanvasGroup>();

        // The dim backdrop takes the taps meant for the game below.
        auto& backdrop = MakeStretched(root, "backdrop").AddComponent<engine::ui::Image>();
        backdrop.SetColor(Palette::Dim);
        backdrop.RaycastTarget = true;

        engine::ui::Image& card = MakeCard(root, "card", {0.5f, 0.5f}, {0, 40}, {820, 1080}, Palette::Panel);
        engine::GameObject& body = card.GetGameObject();
        MakePanel(body, "ribbon", {0.5f, 1.0f}, {0, 0}, {560, 150}, Palette::PanelDark, 75);
        MakeLabel(MakeRect(body, "ribbon caption", {0.5f, 1.0f}, {0, 4}, {540, 150}), "caption", "PAUSED", 88);
        // The buttons are 150 high and their offsets step by 200, which leaves a gap of 50 between
        // neighbours.
        const glm::vec2 size{620, 150};
        view.Resume = &MakeBigCustomButton(body, "Resume", "RESUME", {0.5f, 1.0f}, {0, -250}, size, Palette::Play);
        view.Restart = &MakeBigCustomButton(body, "Restart", "RESTART LEVEL", {0.5f, 1.0f}, {0, -450}, size, Palette::Retry);
        view.Music = &MakeBigCustomButton(body, "Music", "MUSIC: ON", {0.5f, 1.0f}, {0, -650}, size, Palette::Next);
        view.Sounds = &MakeBigCustomButton(body, "Sounds", "SOUNDS: ON", {0.5f, 1.0f}, {0, -850}, size, Palette::Next);

        // Up and down walk the column, round at its ends; nothing outside the card is reached.
        CustomSelectables::CustomButton* column[] = {view.Resume, view.Restart, view.Music, view.Sounds};
        for (int i = 0; i < 4; ++i) {
            auto& nav = column[i]->Nav;
            nav.Mode = engine::ui::ENavigationMode::Explicit;
            // Adding 3 modulo 4 steps one back without a negative index: from Resume (0) up goes
            // to Sounds (3), and from Sounds down goes to (3 + 1) % 4 = 0, Resume.
            nav.SelectOnUp = engine::Ref<engine::ui::Selectable>(column[(i + 3) % 4]);
            nav.SelectOnDown = engine::Ref<engine::ui::Selectable>(column[(i + 1) % 4]);
        }
        return view;
    };
}

} // namespace Screens::Pause

#include "screens/InGameMenu/InGameMenuView.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quilvo/customselectables/CustomButton.h"
#include "screens/Common/SafeAreaFitter.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::InGameMenu {

using namespace Common;
using engine::GameObject;
using engine::ui::ETextAnchor;

namespace {

constexpr int kChecks = 5;

void Stretch(GameObject& object) {
    auto& rect = static_cast<engine::RectTransform&>(object.GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
}

// A row of stars on a result card: gold discs with a lighter core.
void Stars(GameObject& parent, glm::vec2 anchor, glm::vec2 offset, int lit) {
    for (int i = 0; i < 3; ++i) {
        const float size = i == 1 ? 150.0f : 120.0f;
        const glm::vec2 at = offset + glm::vec2((i - 1) * 170.0f, i == 1 ? 24.0f : 0.0f);
        const engine::Color color = i < lit ? Palette::Gold : engine::Color{0.85f, 0.84f, 0.80f, 1.0f};
        MakePanel(parent, "star shadow", anchor, at + glm::vec2(0, -8), {size, size}, Palette::Shadow, size * 0.5f);
        MakePanel(parent, "star", anchor, at, {size, size}, color, size * 0.5f);
        MakePanel(parent, "star core", anchor, at + glm::vec2(0, size * 0.08f), {size * 0.5f, size * 0.5f},
                  {1.0f, 1.0f, 1.0f, i < lit ? 0.45f : 0.3f}, size * 0.25f);
    }
}

LevelCounterUIView& MakeLevelCounter(GameObject& root) {
    engine::ui::Image& pill = MakePanel(root, "LevelCounterUIView", {0.5f, 1.0f}, {0, -170}, {660, 210}, Palette::PanelDark, 60);
    GameObject& body = pill.GetGameObject();
    auto& counter = body.AddComponent<LevelCounterUIView>();
    counter.LevelIndex = &MakeLabel(MakeRect(body, "level", {0.5f, 1.0f}, {0, -60}, {600, 90}), "LevelIndex", "LEVEL 1", 64);
    for (int k = 0; k < kChecks; ++k) {
        GameObject& slot = MakeRect(body, "LevelCheckUIView", {0.5f, 0.0f}, {(k - (kChecks - 1) * 0.5f) * 100.0f, 60}, {64, 64});
        MakePanel(slot, "empty", {0.5f, 0.5f}, {0, 0}, {56, 56}, {1, 1, 1, 0.22f}, 28);
        auto& check = slot.AddComponent<LevelCheckUIView>();
        check.Taken = &MakePanel(slot, "Taken", {0.5f, 0.5f}, {0, 0}, {56, 56}, Palette::Play, 28).GetGameObject();
        check.Current = &MakePanel(slot, "Current", {0.5f, 0.5f}, {0, 0}, {64, 64}, Palette::Gold, 32).GetGameObject();
        check.SetStage(k == 0 ? LevelCheckUIStage::Current : LevelCheckUIStage::Empty);
        counter.LevelChecks.push_back(&check);
    }
    return counter;
}

GameObject& MakePlayBadge(GameObject& root) {
    // Over the track, clear of the pool row at the bottom of the screen.
    GameObject& badge = MakeRect(root, "PlayButton", {0.5f, 0.5f}, {0, 140}, {860, 250});
    MakeCard(badge, "panel", {0.5f, 0.5f}, {0, 0}, {860, 230}, Palette::Play, 115);
    MakeLabel(MakeRect(badge, "caption", {0.5f, 0.5f}, {0, 34}, {800, 100}), "caption", "TAP A TILE", 84);
    MakeLabel(MakeRect(badge, "hint", {0.5f, 0.5f}, {0, -56}, {800, 70}), "hint", "to start the walk", 48,
              {1, 1, 1, 0.92f});
    // Three dots leading down towards the pool.
    for (int i = 0; i < 3; ++i)
        MakePanel(badge, "hint dot", {0.5f, 0.0f}, {0, -50.0f - i * 60.0f}, glm::vec2(36.0f - i * 6.0f), Palette::White,
                  18.0f - i * 3.0f);
    return badge;
}

GameObject& MakeRetryContainer(GameObject& root, engine::ui::Button*& retry) {
    GameObject& container = MakeRect(root, "RetryContainer", {0.5f, 0.5f}, {0, 120}, {900, 900});
    engine::ui::Image& card = MakeCard(container, "card", {0.5f, 0.5f}, {0, 0}, {880, 820}, Palette::Panel);
    GameObject& body = card.GetGameObject();
    MakePanel(body, "ribbon", {0.5f, 1.0f}, {0, 0}, {620, 150}, Palette::Danger, 75);
    MakeLabel(MakeRect(body, "ribbon caption", {0.5f, 1.0f}, {0, 4}, {600, 150}), "caption", "OOPS!", 96);
    MakeLabel(MakeRect(body, "message", {0.5f, 0.5f}, {0, 110}, {780, 200}), "message",
              "The chain broke.\nGive it another go!", 60, Palette::Ink, ETextAnchor::MiddleCenter, false);
    retry = &MakeBigButton(body, "RetryButton", "RETRY", {0.5f, 0.0f}, {0, 190}, {600, 190}, Palette::Retry);
    return container;
}

engine::ui::Button& MakeNextLevel(GameObject& root) {
    engine::ui::Button& next = MakeBigButton(root, "NextLevelButton", "NEXT LEVEL", {0.5f, 0.5f}, {0, -230}, {640, 200},
                                              Palette::Next);
    // The result card sits above the button and goes with it; only the button takes taps.
    GameObject& button = next.GetGameObject();
    engine::ui::Image& card = MakeCard(button, "card", {0.5f, 0.5f}, {0, 440}, {880, 600}, Palette::Panel);
    GameObject& body = card.GetGameObject();
    MakePanel(body, "ribbon", {0.5f, 1.0f}, {0, 0}, {720, 150}, Palette::Play, 75);
    MakeLabel(MakeRect(body, "ribbon caption", {0.5f, 1.0f}, {0, 4}, {700, 150}), "caption", "WELL DONE!", 88);
    Stars(body, {0.5f, 0.5f}, {0, 40}, 3);
    MakeLabel(MakeRect(body, "message", {0.5f, 0.0f}, {0, 110}, {780, 100}), "message", "Level complete", 60, Palette::Ink,
              ETextAnchor::MiddleCenter, false);
    return next;
}

UpgradeShopElement MakeOffer(GameObject& shop, const char* name, float x) {
    engine::ui::Image& card = MakeCard(shop, name, {0.5f, 0.5f}, {x, 0}, {420, 300}, Palette::Panel, 40);
    GameObject& body = card.GetGameObject();
    UpgradeShopElement offer;
    MakeLabel(MakeRect(body, "name", {0.5f, 1.0f}, {0, -50}, {380, 70}), "name", name, 48, Palette::Ink,
              ETextAnchor::MiddleCenter, false);
    offer.NextLevelUprade = &MakeLabel(MakeRect(body, "level", {0.5f, 0.5f}, {0, 10}, {380, 60}), "NextLevelUprade", "Lvl 1",
                                       44, Palette::Neutral, ETextAnchor::MiddleCenter, false);
    offer.BuyButton = &MakeBigCustomButton(body, "BuyButton", "", {0.5f, 0.0f}, {0, 70}, {300, 100}, Palette::Gold);
    offer.Cost = &MakeLabel(offer.BuyButton->GetGameObject(), "Cost", "0", 52);
    return offer;
}

} // namespace

engine::Template<InGameMenuView> InGameMenuView::MakeTemplate(engine::SceneManager& scenes) {
    return [&scenes](engine::Transform* parent) -> InGameMenuView& {
        GameObject& root = scenes.CreateObject(parent, "InGameMenuView", true);
        Stretch(root);
        auto& view = root.AddComponent<InGameMenuView>();

        // The dimmer comes first, so everything else draws over it; it takes no taps, so the
        // tutorial's tile can still be played through it.
        GameObject& fader = MakeStretched(root, "FaderAll");
        fader.AddComponent<engine::ui::Image>().SetColor(Palette::Dim);
        fader.GetComponent<engine::ui::Image>()->RaycastTarget = false;
        view.FaderAll = &fader;
        // Its contents keep clear of a notch and a home indicator; the dimmer covers them too.
        root.AddComponent<SafeAreaFitter>().Bleed = {&fader};

        view.LevelCounterUIView = &MakeLevelCounter(root);
        view.PlayButton = &MakePlayBadge(root);
        view.RetryContainer = &MakeRetryContainer(root, view.RetryButton);
        view.NextLevelButton = &MakeNextLevel(root);

        GameObject& shop = MakeRect(root, "UpgradeShopRoot", {0.5f, 0.0f}, {0, 520}, {900, 320});
        view.IncomeUpgrade = MakeOffer(shop, "INCOME", -225);
        view.SquadUpgrade = MakeOffer(shop, "SQUAD", 225);
        view.UpgradeShopRoot = static_cast<engine::RectTransform*>(&shop.GetTransform());
        return view;
    };
}

std::vector<KelvUtils::KelvAudio::Attributes::UiSound> InGameMenuView::UiSounds() { return {{RetryButton, "click"}, {NextLevelButton, "click"}}; }

} // namespace Screens::InGameMenu

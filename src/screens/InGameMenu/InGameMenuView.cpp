/*
 * Builds the in-game menu's whole object tree in code and hands its parts to the view as pointers.
 * The template calls one helper for each part; a helper returns the object to switch on and off,
 * or fills further view fields through its parameters. Creation order matters, since later
 * siblings draw over earlier ones. The parts are laid out together although they are not meant to
 * be seen together: the controller picks the ones for the current stage on each show.
 */
#include "screens/InGameMenu/InGameMenuView.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quilvo/customselectables/CustomButton.h"
#include "screens/Common/PlayLayoutAnchor.h"
#include "screens/Common/SafeAreaFitter.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::InGameMenu {

using namespace Common;
using engine::GameObject;
using engine::ui::ETextAnchor;

namespace {

// Number of check marks in the level counter; the slot positions below are derived from it, so the
// row stays centred if it changes.
constexpr int kChecks = 5;

// Anchors in opposite corners with no size delta make the object fill its parent at whatever size
// that has.
void Stretch(GameObject& object) {
    auto& rect = static_cast<engine::RectTransform&>(object.GetTransform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
}

LevelCounterUIView& MakeLevelCounter(GameObject& root) {
    engine::ui::Image& pill = MakePanel(root, "LevelCounterUIView", {0.5f, 1.0f}, {0, -170}, {660, 210}, Palette::PanelDark, 60);
    GameObject& body = pill.GetGameObject();
    auto& counter = body.AddComponent<LevelCounterUIView>();
    counter.LevelIndex = &MakeLabel(MakeRect(body, "level", {0.5f, 1.0f}, {0, -60}, {600, 90}), "LevelIndex", "LEVEL 1", 64);
    for (int k = 0; k < kChecks; ++k) {
        // Subtracting half of the last index centres the row: with five checks, k = 0 to 4 gives x
        // = -200, -100, 0, 100 and 200. The outer slots then reach 232 from the centre, inside the
        // pill's half width of 330.
        GameObject& slot = MakeRect(body, "LevelCheckUIView", {0.5f, 0.0f}, {(k - (kChecks - 1) * 0.5f) * 100.0f, 60}, {64, 64});
        MakePanel(slot, "empty", {0.5f, 0.5f}, {0, 0}, {56, 56}, {1, 1, 1, 0.22f}, 28);
        auto& check = slot.AddComponent<LevelCheckUIView>();
        // Taken and Current are created after the "empty" disc so that they cover it when shown;
        // the disc itself is never switched off here.
        check.Taken = &MakePanel(slot, "Taken", {0.5f, 0.5f}, {0, 0}, {56, 56}, Palette::Play, 28).GetGameObject();
        check.Current = &MakePanel(slot, "Current", {0.5f, 0.5f}, {0, 0}, {64, 64}, Palette::Gold, 32).GetGameObject();
        // Gives the row a valid look, first check current and the rest empty, before the
        // controller first calls SetViewForLevel.
        check.SetStage(k == 0 ? LevelCheckUIStage::Current : LevelCheckUIStage::Empty);
        // Pushed from left to right, so an index in LevelChecks is also the position in the row.
        counter.LevelChecks.push_back(&check);
    }
    return counter;
}

GameObject& MakePlayBadge(GameObject& root) {
    // On the pool tray's caption band (the dock in portrait, the column's top in landscape), so
    // it covers neither the track nor the tiles it points at.
    GameObject& badge = MakeRect(root, "PlayButton", {0.5f, 0.5f}, {0, 0}, {100, 100});
    badge.AddComponent<PlayLayoutAnchor>().Part = PlayLayoutAnchor::EPart::Caption;
    GameObject& pill = MakeStretched(badge, "panel", 10.0f);
    auto& image = pill.AddComponent<engine::ui::Image>();
    image.SetColor(Palette::Play);
    image.CornerRadius = 40.0f;
    // As a raycast target the pill would catch the very tap its caption asks for whenever it lies
    // over a tile.
    image.RaycastTarget = false;
    MakeLabel(MakeStretched(pill, "caption", 4.0f), "caption", "TAP A TILE BELOW TO START", 50);
    return badge;
}

GameObject& MakeNoWaitWarning(GameObject& root) {
    // Over the HUD's band at the top (the read-outs matter less than this before the first tap),
    // clear of the track and of the pool; it goes with the first tap.
    GameObject& card = MakeRect(root, "NoWaitWarning", {0.5f, 1.0f}, {0, -100}, {1040, 180});
    // Card and message are siblings under one returned object, so a single SetActive covers both;
    // the message comes second to draw over the card.
    MakeCard(card, "card", {0.5f, 0.5f}, {0, 0}, {1040, 170}, Palette::Gold, 60);
    MakeLabel(MakeRect(card, "message", {0.5f, 0.5f}, {0, 0}, {960, 160}), "message",
              "From now on the walker won't wait \u2014 fill the gap in time", 50, Palette::Ink,
              ETextAnchor::MiddleCenter, false);
    return card;
}

// Returns the container to switch on and off, and writes the button and the message label through
// the two pointer references, so the caller's fields are set by the time it returns.
GameObject& MakeRetryContainer(GameObject& root, engine::ui::Button*& retry, engine::ui::Text*& message) {
    GameObject& container = MakeRect(root, "RetryContainer", {0.5f, 0.5f}, {0, 120}, {900, 900});
    engine::ui::Image& card = MakeCard(container, "card", {0.5f, 0.5f}, {0, 0}, {880, 820}, Palette::Panel);
    GameObject& body = card.GetGameObject();
    MakePanel(body, "ribbon", {0.5f, 1.0f}, {0, 0}, {620, 150}, Palette::Danger, 75);
    MakeLabel(MakeRect(body, "ribbon caption", {0.5f, 1.0f}, {0, 4}, {600, 150}), "caption", "OOPS!", 96);
    // The same words as the controller's fallback texts for a loss without details; change them
    // together.
    message = &MakeLabel(MakeRect(body, "message", {0.5f, 0.5f}, {0, 100}, {800, 300}), "message",
                         "The chain broke.\nGive it another go!", 56, Palette::Ink, ETextAnchor::MiddleCenter, false);
    retry = &MakeBigButton(body, "RetryButton", "RETRY", {0.5f, 0.0f}, {0, 190}, {600, 190}, Palette::Retry);
    return container;
}

// Returns the button and sets the view's three result labels on the way. Because the card is a
// child of the button, switching the button off hides the entire result.
engine::ui::Button& MakeNextLevel(GameObject& root, InGameMenuView& view) {
    engine::ui::Button& next = MakeBigButton(root, "NextLevelButton", "NEXT LEVEL", {0.5f, 0.5f}, {0, -230}, {640, 200},
                                              Palette::Next);
    // The result card sits above the button and goes with it; only the button takes taps.
    GameObject& button = next.GetGameObject();
    // Measured between centres, the card's lower edge is 440 - 300 = 140 above the button's centre
    // and the button's top is 100 above it, which leaves a gap of 40. A change to either height or
    // to the offset moves that gap.
    engine::ui::Image& card = MakeCard(button, "card", {0.5f, 0.5f}, {0, 440}, {880, 600}, Palette::Panel);
    GameObject& body = card.GetGameObject();
    MakePanel(body, "ribbon", {0.5f, 1.0f}, {0, 0}, {720, 150}, Palette::Play, 75);
    MakeLabel(MakeRect(body, "ribbon caption", {0.5f, 1.0f}, {0, 4}, {700, 150}), "caption", "WELL DONE!", 88);
    // What the level really was: its number, the tiles placed, and what comes next.
    view.ResultLevel = &MakeLabel(MakeRect(body, "level", {0.5f, 0.5f}, {0, 90}, {800, 110}), "ResultLevel", "LEVEL 1 COMPLETE",
                                  68, Palette::Ink, ETextAnchor::MiddleCenter, false);
    view.ResultTiles = &MakeLabel(MakeRect(body, "tiles", {0.5f, 0.5f}, {0, -10}, {800, 80}), "ResultTiles", "0 tiles placed", 52,
                                  Palette::Play, ETextAnchor::MiddleCenter, false);
    MakePanel(body, "next strip", {0.5f, 0.0f}, {0, 110}, {780, 120}, {0.91f, 0.94f, 1.0f, 1.0f}, 40);
    view.ResultNext = &MakeLabel(MakeRect(body, "next", {0.5f, 0.0f}, {0, 110}, {760, 110}), "ResultNext", "Next: LEVEL 2", 46,
                                 Palette::Ink, ETextAnchor::MiddleCenter, false);
    return next;
}

// Returns a plain set of pointers by value; the widgets themselves belong to the shop's object
// tree and go with it. The name serves both as the card's object name and as its visible caption.
UpgradeShopElement MakeOffer(GameObject& shop, const char* name, float x) {
    engine::ui::Image& card = MakeCard(shop, name, {0.5f, 0.5f}, {x, 0}, {420, 300}, Palette::Panel, 40);
    GameObject& body = card.GetGameObject();
    UpgradeShopElement offer;
    MakeLabel(MakeRect(body, "name", {0.5f, 1.0f}, {0, -50}, {380, 70}), "name", name, 48, Palette::Ink,
              ETextAnchor::MiddleCenter, false);
    offer.NextLevelUprade = &MakeLabel(MakeRect(body, "level", {0.5f, 0.5f}, {0, 10}, {380, 60}), "NextLevelUprade", "Lvl 1",
                                       44, Palette::Neutral, ETextAnchor::MiddleCenter, false);
    offer.BuyButton = &MakeBigCustomButton(body, "BuyButton", "", {0.5f, 0.0f}, {0, 70}, {300, 100}, Palette::Gold);
    // A child of the button, so the price moves and hides with it.
    offer.Cost = &MakeLabel(offer.BuyButton->GetGameObject(), "Cost", "0", 52);
    return offer;
}

} // namespace

engine::Template<InGameMenuView> InGameMenuView::MakeTemplate(engine::SceneManager& scenes) {
    // Runs when the template is invoked, not when it is made, so the captured scene manager must
    // still exist then.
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
        // RetryButton and LossMessage are filled inside this call.
        view.RetryContainer = &MakeRetryContainer(root, view.RetryButton, view.LossMessage);
        view.NextLevelButton = &MakeNextLevel(root, view);
        view.NoWaitWarning = &MakeNoWaitWarning(root);
        // The one part switched off explicitly here; the rest wait for the controller's HideAll.
        view.NoWaitWarning->SetActive(false);

        GameObject& shop = MakeRect(root, "UpgradeShopRoot", {0.5f, 0.0f}, {0, 520}, {900, 320});
        // With cards 420 wide, centres at -225 and 225 leave 30 between them and put the outer
        // edges at 435, inside the shop's half width of 450.
        view.IncomeUpgrade = MakeOffer(shop, "INCOME", -225);
        view.SquadUpgrade = MakeOffer(shop, "SQUAD", 225);
        view.UpgradeShopRoot = static_cast<engine::RectTransform*>(&shop.GetTransform());
        return view;
    };
}

// Reads the button fields at the time of the call, so the template must have set them before.
std::vector<KelvUtils::KelvAudio::Attributes::UiSound> InGameMenuView::UiSounds() { return {{RetryButton, "click"}, {NextLevelButton, "click"}}; }

} // namespace Screens::InGameMenu

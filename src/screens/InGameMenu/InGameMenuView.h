#pragma once
#include "engine/core/Template.h"
#include "kelvutils/Audio/Attributes/UiSound.h"
#include "quilvo/Abstracts/UiView.h"
#include "screens/InGameMenu/LevelCounterUIView.h"
#include "screens/InGameMenu/UpgradeShopElement.h"

namespace engine {
class RectTransform;
class SceneManager;
} // namespace engine
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Screens::InGameMenu {

// The in-game menu's overlay. Which parts show follows the game stage (see
// InGameMenuViewController); the fields are set by the view template.
class InGameMenuView final : public Quilvo::Abstracts::UiView, public KelvUtils::KelvAudio::Attributes::IKelvUiSoundPlayable {
public:
    // The tap-to-play element (not a button: the first tap on a pool tile starts the run).
    engine::GameObject* PlayButton = nullptr;
    engine::ui::Button* NextLevelButton = nullptr;
    engine::ui::Button* RetryButton = nullptr;
    engine::GameObject* RetryContainer = nullptr;
    UpgradeShopElement IncomeUpgrade;
    UpgradeShopElement SquadUpgrade;
    engine::RectTransform* UpgradeShopRoot = nullptr;
    InGameMenu::LevelCounterUIView* LevelCounterUIView = nullptr;
    engine::GameObject* FaderAll = nullptr;
    // Why the run was lost (on the retry card).
    engine::ui::Text* LossMessage = nullptr;
    // The win card's lines: the level completed, the tiles placed, the next level.
    engine::ui::Text* ResultLevel = nullptr;
    engine::ui::Text* ResultTiles = nullptr;
    engine::ui::Text* ResultNext = nullptr;
    // The one-line card shown at the start of the first level where the walker does not stop
    // before a gap.
    engine::GameObject* NoWaitWarning = nullptr;

    // The look of the menu for a portrait phone that still fits a landscape window: the level
    // counter at the top, a "TAP A TILE" badge on the pool tray's caption band, the no-wait
    // warning card, the game-over card (with the reason) and its retry button, the result card
    // with its next-level button, and a full-screen dimmer. The badge and the dimmer let taps
    // through to the game.
    static engine::Template<InGameMenuView> MakeTemplate(engine::SceneManager& scenes);
    // Its buttons click.
    std::vector<KelvUtils::KelvAudio::Attributes::UiSound> UiSounds() override;
};

} // namespace Screens::InGameMenu

/*
 * Builds the HUD's widgets in code and animates two of them: a progress bar and the level pill.
 * The template creates the object tree and stores pointers to the labels, the bar and the
 * animation in the view. InjectFrom must run before the first UpdateKilledEnemies, because the
 * fill tween is created in the application's tween manager.
 */
#include "screens/GameHud/GameHoodView.h"

#include <stdexcept>

#include "engine/anim/Animation.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "screens/Common/SafeAreaFitter.h"
#include "screens/Common/ScreenWidgets.h"

namespace Screens::GameHud {

using namespace Common;

void GameHoodView::InjectFrom(engine::di::Container& container) {
    _tweens = &container.Resolve<engine::Application>().Tweens();
}

void GameHoodView::UpdateKilledEnemies(int killed, int max) {
    // A bad max is reported first, then a missing injection; only after both checks does a view
    // without a progress bar return quietly.
    if (max <= 0) throw std::invalid_argument("[GameHoodView] UpdateKilledEnemies: max must be positive");
    if (!_tweens) throw std::logic_error("[GameHoodView] Not injected");
    if (!ProgressFiller) return;
    // With auto-kill off a finished fill stays around too, so a running or a finished tween is
    // dropped here before its handle is overwritten.
    if (ProgressFillerTween) ProgressFillerTween.Kill(false);
    // Both counts become floats before the division: 3 of 12 gives 0.25, where integer division
    // would give 0.
    ProgressFillerTween = engine::ui::FillTo(*_tweens, *ProgressFiller, static_cast<float>(killed) / static_cast<float>(max), 0.5f);
    ProgressFillerTween.SetEase(engine::tween::EEase::OutQuad).SetAutoKill(false);
}

void GameHoodView::OnNextLevelUnlocked() {
    if (NextLevelUnlockedAnimation) NextLevelUnlockedAnimation->Play();
}

engine::Template<GameHoodView> GameHoodView::MakeTemplate(engine::SceneManager& scenes) {
    // The lambda holds the scene manager by reference, so the manager must outlive the template.
    return [&scenes](engine::Transform* parent) -> GameHoodView& {
        engine::GameObject& root = scenes.CreateObject(parent, "GameHoodView", true);
        auto& rect = static_cast<engine::RectTransform&>(root.GetTransform());
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& view = root.AddComponent<GameHoodView>();
        root.AddComponent<SafeAreaFitter>();

        // Measured from their centres, both pills keep the same side margin: 250 - 420 / 2 = 40
        // here and 230 - 380 / 2 = 40 for the coins.
        engine::ui::Image& level = MakeCard(root, "level", {0.0f, 1.0f}, {250, -110}, {420, 130}, Palette::PanelDark, 65);
        view.levelIndex = &MakeLabel(level.GetGameObject(), "levelIndex", "LEVEL 1", 64);

        engine::ui::Image& coins = MakeCard(root, "coins", {1.0f, 1.0f}, {-230, -110}, {380, 130}, Palette::PanelDark, 65);
        engine::GameObject& coinsBody = coins.GetGameObject();
        MakePanel(coinsBody, "coin rim", {0.0f, 0.5f}, {65, 0}, {100, 100}, {0.86f, 0.58f, 0.08f, 1.0f}, 50);
        MakePanel(coinsBody, "coin", {0.0f, 0.5f}, {65, 4}, {80, 80}, Palette::Gold, 40);
        engine::GameObject& digits = MakeRect(coinsBody, "digits", {0.5f, 0.5f}, {50, 0}, {260, 110});
        view.coinsCount = &MakeLabel(digits, "coinsCount", "0", 64);

        // The progress bar under the level pill: empty until something fills it.
        engine::ui::Image& track = MakePanel(root, "progress", {0.5f, 1.0f}, {0, -230}, {600, 36}, {0, 0, 0, 0.25f}, 18);
        engine::ui::Image& fill = MakePanel(track.GetGameObject(), "ProgressFiller", {0.5f, 0.5f}, {0, 0}, {600, 36},
                                            Palette::Gold, 18);
        // Filled and horizontal, so the fill amount shows as a bar growing sideways over a track
        // of the same 600 by 36 size.
        fill.Type = engine::ui::EImageType::Filled;
        fill.FillMethod = engine::EFillMethod::Horizontal;
        fill.SetFillAmount(0.0f);
        view.ProgressFiller = &fill;
        track.GetGameObject().SetActive(false); // shown by screens that use it
        // A little pop of the level pill.
        auto& pop = level.GetGameObject().AddComponent<engine::anim::Animation>();
        // The scale goes from 1 up to 1.18, dips to 0.95 and is back at 1 on the last key, which
        // falls exactly at Length, so a finished pop leaves the pill at its normal size.
        pop.AddClip(engine::anim::AnimationClip{
            .Name = "NextLevelUnlocked",
            .Length = 0.45f,
            .ScaleKeys = {{0.0f, glm::vec3(1.0f)}, {0.15f, glm::vec3(1.18f)}, {0.3f, glm::vec3(0.95f)}, {0.45f, glm::vec3(1.0f)}}});
        view.NextLevelUnlockedAnimation = &pop;
        return view;
    };
}

} // namespace Screens::GameHud

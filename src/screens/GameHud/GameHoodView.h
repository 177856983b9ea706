#pragma once
#include "engine/core/Template.h"
#include "engine/di/IInstaller.h"
#include "engine/tween/Tween.h"
#include "quilvo/Abstracts/UiView.h"

namespace engine {
class SceneManager;
}
namespace engine::anim {
class Animation;
}
namespace engine::tween {
class TweenManager;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Screens::GameHud {

// The HUD's read-outs: coins, level, a progress bar and a "next level unlocked" flourish. The
// fields are set by the view template; the tween manager comes from the container.
class GameHoodView final : public Quilvo::Abstracts::UiView, public engine::di::IInjectable {
public:
    engine::ui::Text* coinsCount = nullptr;
    engine::ui::Text* levelIndex = nullptr;
    engine::ui::Image* ProgressFiller = nullptr;
    // The running fill tween, if any; owned here.
    engine::tween::Tween ProgressFillerTween;
    engine::anim::Animation* NextLevelUnlockedAnimation = nullptr;

    void InjectFrom(engine::di::Container& container) override;

    // Fills the progress bar to killed / max over 0.5 s (out-quad), from wherever it is now; a
    // fill still running is replaced. The tween stays after it ends (not auto-killed). Throws
    // std::invalid_argument unless max is positive.
    void UpdateKilledEnemies(int killed, int max);
    void OnNextLevelUnlocked();

    // Two pills along the top edge: the level on the left, the coins on the right.
    static engine::Template<GameHoodView> MakeTemplate(engine::SceneManager& scenes);

private:
    engine::tween::TweenManager* _tweens = nullptr;
};

} // namespace Screens::GameHud

#pragma once
#include "engine/core/Template.h"
#include "engine/di/IInstaller.h"
#include "kelvutils/Audio/Attributes/UiSound.h"
#include "quilvo/Abstracts/UiView.h"

namespace engine {
class SceneManager;
}
namespace engine::tween {
class TweenManager;
}
namespace engine::ui {
class CanvasGroup;
class Text;
} // namespace engine::ui
namespace CustomSelectables {
class CustomButton;
}

namespace Screens::ConsentPopUp {

// The yes/no question pop-up's view. The fields are set by the view template; the tween manager
// and the scene manager (for the event system's selection) come from the container.
class ConsentPopUpTarget final : public Quilvo::Abstracts::UiView,
                                 public engine::di::IInjectable,
                                 public KelvUtils::KelvAudio::Attributes::IKelvUiSoundPlayable {
public:
    engine::ui::Text* Title = nullptr;
    CustomSelectables::CustomButton* Yes = nullptr;
    CustomSelectables::CustomButton* No = nullptr;
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    // Covers both buttons while active.
    engine::GameObject* blockMouse = nullptr;

    void InjectFrom(engine::di::Container& container) override;
    // Its buttons click.
    std::vector<KelvUtils::KelvAudio::Attributes::UiSound> UiSounds() override;
    // Null until injected.
    engine::tween::TweenManager* Tweens() const { return _tweens; }
    engine::SceneManager* Scenes() const { return _scenes; }

    // The look of the pop-up: a dimmed screen, a cream card with the question and two big
    // buttons, "NO" on the left. The group starts transparent.
    static engine::Template<ConsentPopUpTarget> MakeTemplate(engine::SceneManager& scenes);

private:
    engine::tween::TweenManager* _tweens = nullptr;
    engine::SceneManager* _scenes = nullptr;
};

} // namespace Screens::ConsentPopUp

#pragma once
#include "engine/core/Template.h"
#include "kelvutils/Audio/Attributes/UiSound.h"
#include "quilvo/Abstracts/UiView.h"

namespace engine {
class SceneManager;
}
namespace CustomSelectables {
class CustomButton;
}

namespace Screens::MainMenu {

// The menu scene's screen: the title and two big buttons. Fields set by the view template.
class MainMenuView final : public Quilvo::Abstracts::UiView, public KelvUtils::KelvAudio::Attributes::IKelvUiSoundPlayable {
public:
    CustomSelectables::CustomButton* NewGame = nullptr;
    CustomSelectables::CustomButton* Exit = nullptr;

    static engine::Template<MainMenuView> MakeTemplate(engine::SceneManager& scenes);
    // Its buttons click.
    std::vector<KelvUtils::KelvAudio::Attributes::UiSound> UiSounds() override;
};

} // namespace Screens::MainMenu

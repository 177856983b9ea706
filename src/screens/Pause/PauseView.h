#pragma once
#include <functional>

#include "engine/core/Template.h"
#include "engine/di/IInstaller.h"
#include "quilvo/Abstracts/UiView.h"

namespace engine {
class Input;
class SceneManager;
} // namespace engine
namespace engine::ui {
class CanvasGroup;
class Text;
} // namespace engine::ui
namespace CustomSelectables {
class CustomButton;
}

namespace Screens::Pause {

// The pause pop-up's view: a dimmed screen that takes every tap meant for the game below, and a
// card with four buttons in a column: Resume (the default), Restart level, and the music and
// sound switches, whose captions say their state. The fields are set by the view template; the
// frame's input comes from the container.
//
// While shown, Escape, Back, P, Pause and the gamepad's B, Back and Start call the back action
// (read in the behaviours stage, so the key that opened the pop-up in the game's tick does not
// also close it).
class PauseView final : public Quilvo::Abstracts::UiView, public engine::di::IInjectable {
public:
    engine::ui::CanvasGroup* Group = nullptr;
    CustomSelectables::CustomButton* Resume = nullptr;
    CustomSelectables::CustomButton* Restart = nullptr;
    CustomSelectables::CustomButton* Music = nullptr;
    CustomSelectables::CustomButton* Sounds = nullptr;

    void InjectFrom(engine::di::Container& container) override;
    void SetBackAction(std::function<void()> action) { _back = std::move(action); }
    // Caption and colour of a switch button.
    static void ShowSwitch(CustomSelectables::CustomButton& button, const char* name, bool on);

    void Update() override;

    static engine::Template<PauseView> MakeTemplate(engine::SceneManager& scenes);

private:
    const engine::Input* _input = nullptr;
    std::function<void()> _back;
};

} // namespace Screens::Pause

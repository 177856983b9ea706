#pragma once
#include "engine/core/Template.h"
#include "quilvo/Abstracts/UiView.h"

namespace engine {
class SceneManager;
}
namespace engine::ui {
class Button;
}

namespace Screens::Pause {

// The HUD's pause button: a round navy button with the two bars of a pause sign, in the top
// right corner under the coin read-out, clear of the track. It takes no keyboard focus (the
// pause keys do its work).
class PauseButtonView final : public Quilvo::Abstracts::UiView {
public:
    engine::ui::Button* Button = nullptr;

    static constexpr float Size = 136.0f;
    static engine::Template<PauseButtonView> MakeTemplate(engine::SceneManager& scenes);
};

} // namespace Screens::Pause

#pragma once
#include <functional>
#include <glm/vec4.hpp>

#include "engine/core/Template.h"
#include "engine/di/IInstaller.h"
#include "engine/tween/Tween.h"
#include "quilvo/Abstracts/UiView.h"

namespace engine {
class SceneManager;
}
namespace engine::tween {
class TweenManager;
}

namespace Screens::BlackScreen {

// The full-screen image that covers scene transitions. The view keeps the image's colour;
// ApplyColor hands each change to the drawn image (set by the view template; none when nothing
// is drawn).
class BlackScreenView final : public Quilvo::Abstracts::UiView, public engine::di::IInjectable {
public:
    using UiView::Show;

    void InjectFrom(engine::di::Container& container) override;

    // Fades the image in (isShow) or out over `duration` seconds, then calls `complete`.
    // Showing with a colour other than (0, 0, 0, 0) first takes that colour; the alpha jumps to
    // 0 (showing) or 1 (hiding) before the fade; a finished hide restores the default colour.
    // A fade still running is first completed (its callback runs), so no completion is lost.
    void Show(std::function<void()> complete, bool isShow, float duration, glm::vec4 color);

    const glm::vec4& Color() const { return _color; }
    void SetColor(glm::vec4 color);
    const glm::vec4& DefaultColor() const { return _defaultColor; }
    std::function<void(const glm::vec4&)> ApplyColor;

    // A full-screen image that takes the view's colour, and every tap while it shows.
    static engine::Template<BlackScreenView> MakeTemplate(engine::SceneManager& scenes);

private:
    engine::tween::TweenManager* _tweens = nullptr;
    engine::tween::Tween _fade;
    glm::vec4 _color{0.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 _defaultColor{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace Screens::BlackScreen

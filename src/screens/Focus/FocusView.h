#pragma once
#include <functional>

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
namespace engine::ui {
class Canvas;
class Image;
} // namespace engine::ui

namespace Screens::Focus {

// The focus layer: a canvas with a darkening image over the screen. Fields set by the template;
// the tween manager comes from the container.
class FocusView final : public Quilvo::Abstracts::UiView, public engine::di::IInjectable {
public:
    static constexpr float ShownAlpha = 0.75f;
    static constexpr float FadeSeconds = 0.2f;

    engine::ui::Canvas* canvas = nullptr;
    engine::ui::Image* image = nullptr;

    void InjectFrom(engine::di::Container& container) override;

    // Stops the running fade where it is, then fades the image to 0.75 (true) or 0 (false)
    // over 0.2 s; onComplete (may be empty) runs at the end.
    void SetActiveBack(bool value, std::function<void()> onComplete);

    // A screen-sized dark image on a canvas of its own.
    static engine::Template<FocusView> MakeTemplate(engine::SceneManager& scenes);

private:
    engine::tween::TweenManager* _tweens = nullptr;
    engine::tween::Tween _fade;
};

} // namespace Screens::Focus

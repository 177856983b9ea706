/*
 * Builds float tweens from a getter and a setter that reach the component through a captured raw
 * pointer. The lambdas own nothing, so SetTarget has to tie each tween to its component's
 * lifetime.
 */
#include "engine/ui/UiTweens.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine::ui {

tween::Tween FadeTo(tween::TweenManager& manager, Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return manager.To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration).SetTarget(graphic);
}

tween::Tween FadeTo(tween::TweenManager& manager, CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    // Eases such as out-elastic overshoot: keep the group's alpha in range while they do.
    return manager.To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(std::clamp(a, 0.0f, 1.0f)); }, alpha, duration)
        .SetTarget(group);
}

tween::Tween FillTo(tween::TweenManager& manager, Image& image, float amount, float duration) {
    Image* i = &image;
    // An ease that overshoots to 1.1 is stored as 1, keeping the fill between 0 and 1.
    return manager.To([i] { return i->FillAmount(); }, [i](float a) { i->SetFillAmount(std::clamp(a, 0.0f, 1.0f)); }, amount, duration)
        .SetTarget(image);
}

} // namespace engine::ui

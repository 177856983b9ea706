/*
 * Works out a graphic's cross-fade tint on demand: starting a fade only records its end points,
 * clock and start time, and each query interpolates from those, so nothing has to advance per
 * frame. It also finds the canvas a graphic belongs to by walking up its ancestors.
 */
#include "engine/ui/Graphic.h"

#include <glm/common.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

double Graphic::Now(bool unscaled) const {
    const Time& time = GetGameObject().GetScene()->Manager().GetTime();
    return unscaled ? time.UnscaledTime() : time.TimeSinceStart();
}

void Graphic::CrossFadeColor(const engine::Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Read before the fade fields are overwritten, because it is computed from them; a fade
    // started halfway through another goes on from the blended colour.
    const engine::Color current = CurrentTint();
    _fadeFrom = current;
    _fadeTo = useAlpha ? target : engine::Color(target.r, target.g, target.b, current.a);
    _fadeUnscaled = ignoreTimeScale;
    _fadeDuration = duration > 0.0f ? duration : 0.0f;
    _fadeStart = Now(ignoreTimeScale);
}

engine::Color Graphic::CurrentTint() const {
    // Also keeps the division below away from a zero duration.
    if (_fadeDuration <= 0.0f) return _fadeTo;
    const double t = (Now(_fadeUnscaled) - _fadeStart) / _fadeDuration;
    if (t >= 1.0) return _fadeTo;
    return glm::mix(_fadeFrom, _fadeTo, static_cast<float>(glm::max(t, 0.0)));
}

Canvas* Graphic::GetCanvas() const {
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
        if (const UiNode* node = UiRegistry::Find(*o); node && node->NodeCanvas && node->NodeCanvas->Enabled())
            return node->NodeCanvas;
    return nullptr;
}

} // namespace engine::ui

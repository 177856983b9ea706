#pragma once
#include "engine/tween/TweenManager.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;

// Float tweens of UI values, from the value they find when they start. Each tween targets its
// component and dies quietly once the component is destroyed.
tween::Tween FadeTo(tween::TweenManager& manager, Graphic& graphic, float alpha, float duration);
tween::Tween FadeTo(tween::TweenManager& manager, CanvasGroup& group, float alpha, float duration);
tween::Tween FillTo(tween::TweenManager& manager, Image& image, float amount, float duration);

} // namespace engine::ui

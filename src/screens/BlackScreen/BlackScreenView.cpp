#include "screens/BlackScreen/BlackScreenView.h"

#include <stdexcept>

#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/tween/TweenManager.h"

namespace Screens::BlackScreen {

void BlackScreenView::InjectFrom(engine::di::Container& container) {
    _tweens = &container.Resolve<engine::Application>().Tweens();
}

void BlackScreenView::SetColor(glm::vec4 color) {
    _color = color;
    if (ApplyColor) ApplyColor(_color);
}

void BlackScreenView::Show(std::function<void()> complete, bool isShow, float duration, glm::vec4 color) {
    if (!_tweens) throw std::logic_error("[BlackScreenView] Not injected");
    // A fade cut short by a new one still reports its end (a hide's end closes the window that
    // its show opened), so every open of the black screen is matched by a close.
    if (_fade.IsActive()) _fade.Kill(true);
    if (color != glm::vec4(0.0f) && isShow) SetColor(color);
    glm::vec4 start = _color;
    start.a = isShow ? 0.0f : 1.0f;
    SetColor(start);
    _fade.Kill();
    _fade = _tweens->To([this] { return _color.a; },
                        [this](float alpha) {
                            glm::vec4 c = _color;
                            c.a = alpha;
                            SetColor(c);
                        },
                        isShow ? 1.0f : 0.0f, duration);
    _fade.SetLink(GetGameObject());
    // Scene changes go on while the game is paused.
    _fade.SetIgnoreTimeScale();
    _fade.OnComplete([this, isShow, complete = std::move(complete)] {
        if (!isShow) SetColor(_defaultColor);
        if (complete) complete();
    });
}

} // namespace Screens::BlackScreen

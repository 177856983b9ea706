#pragma once
#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine
namespace engine::di {
class SignalBus;
}
namespace engine::tween {
class TweenManager;
}
namespace engine::ui {
class ScrollRect;
}

namespace Screens::Common::UiExtensions {

// An axis-aligned box by centre and size.
struct Bounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Size{0.0f};
    glm::vec3 Min() const { return Center - Size * 0.5f; }
    glm::vec3 Max() const { return Center + Size * 0.5f; }
    // Grows the box to hold `point`.
    void Encapsulate(glm::vec3 point);
};

// Asks the player a yes/no question: the question pop-up takes `title` and `action` (which
// receives the answer), then opens on the local window layer of the context whose bus this is.
void OpenQuestionPopUp(engine::di::SignalBus& signalBus, std::string title, std::function<void(bool)> action);

// Scratch for the corners of the rectangle being measured.
extern std::array<glm::vec3, 4> Corners;

// The bounds of `source`'s rectangle in `target`'s local space; empty (zero centre and size)
// without a source.
Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target);

// A distance along `axis` (0 horizontal, 1 vertical) of the scroll area's view as a change of
// its normalised position.
float NormalizeScrollDistance(const engine::ui::ScrollRect& scrollRect, int axis, float distance);

// Scrolls so that `target` sits in the middle of the view along `axis` (1 vertical, 0
// horizontal), clamped to the content's ends, over `duration` seconds.
engine::tween::Tween ScrollToCenter(engine::tween::TweenManager& tweens, engine::ui::ScrollRect& scrollRect,
                                    const engine::RectTransform& target, float duration = 0.0f, int axis = 1);

} // namespace Screens::Common::UiExtensions

/*
 * Helpers for asking a question and for scrolling an element into the middle of a view. Scrolling
 * measures everything in the view's local space: TransformBoundsTo gives the boxes,
 * NormalizeScrollDistance turns a distance into a share of the scrollable length, and
 * ScrollToCenter tweens the scroll area to the result. The measuring goes through the shared
 * Corners array, so it must not run on two threads at once.
 */
#include "screens/Common/UiExtensions.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/di/SignalBus.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ScrollRect.h"
#include "quilvo/Signals/SignalExtensions.h"
#include "screens/ConsentPopUp/ConsentWindow.h"
#include "game/signals/SignalQuestionChoice.h"

namespace Screens::Common::UiExtensions {

// Overwritten by each measurement that has a source; results are returned as Bounds, so nothing
// needs to read it afterwards.
std::array<glm::vec3, 4> Corners{};

// Both corners are computed before Center and Size change, since Min and Max derive from those
// fields. A box from 0 to 2 that takes in 6 on one axis gets centre 3 and size 6.
void Bounds::Encapsulate(glm::vec3 point) {
    const glm::vec3 lo = glm::min(Min(), point);
    const glm::vec3 hi = glm::max(Max(), point);
    Center = (lo + hi) * 0.5f;
    Size = hi - lo;
}

void OpenQuestionPopUp(engine::di::SignalBus& signalBus, std::string title, std::function<void(bool)> action) {
    // The question is fired before the window is asked to open, because the pop-up takes its title
    // and callback from this signal and not from the opening call.
    signalBus.Fire(Signals::SignalQuestionChoice(std::move(title), std::move(action)));
    Quilvo::Signals::OpenWindow<ConsentPopUp::ConsentWindow>(signalBus, Quilvo::Signals::EWindowLayer::Local);
}

// All four corners are converted, not just two, so a rotated source still gets a box that encloses
// it.
Bounds TransformBoundsTo(const engine::RectTransform* source, const engine::Transform& target) {
    if (!source) return {};
    Corners = source->GetWorldCorners();
    constexpr float big = std::numeric_limits<float>::max();
    // The limits start inverted, so the first corner replaces both.
    glm::vec3 lo(big), hi(-big);
    for (const glm::vec3& corner : Corners) {
        const glm::vec3 local = target.InverseTransformPoint(corner);
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    Bounds bounds{lo, glm::vec3(0.0f)};
    bounds.Encapsulate(hi);
    return bounds;
}

namespace {

// Without a separate view rectangle, the scroll area's own rectangle serves as the view.
const engine::RectTransform& ViewOf(const engine::ui::ScrollRect& scrollRect) {
    if (const engine::RectTransform* view = scrollRect.ViewRect()) return *view;
    return static_cast<const engine::RectTransform&>(scrollRect.GetTransform());
}

void CheckAxis(int axis) {
    if (axis != 0 && axis != 1) throw std::invalid_argument("[UiExtensions] axis must be 0 (horizontal) or 1 (vertical)");
}

} // namespace

float NormalizeScrollDistance(const engine::ui::ScrollRect& scrollRect, int axis, float distance) {
    CheckAxis(axis);
    const engine::RectTransform& view = ViewOf(scrollRect);
    const engine::Rect viewRect = view.GetRect();
    const glm::vec2 viewSize = viewRect.Max - viewRect.Min;
    const Bounds content = TransformBoundsTo(scrollRect.Content.Get(), view);
    // With content 3000 long in a view of 1000, 2000 is hidden, so a distance of 500 becomes 0.25.
    const float hidden = content.Size[axis] - viewSize[axis];
    // A content that fits the view cannot scroll: no distance moves it.
    if (hidden == 0.0f) return 0.0f;
    return distance / hidden;
}

engine::tween::Tween ScrollToCenter(engine::tween::TweenManager& tweens, engine::ui::ScrollRect& scrollRect,
                                    const engine::RectTransform& target, float duration, int axis) {
    CheckAxis(axis);
    const engine::RectTransform& view = ViewOf(scrollRect);
    const engine::Rect viewRect = view.GetRect();
    const glm::vec2 viewCenter = (viewRect.Min + viewRect.Max) * 0.5f;
    const Bounds element = TransformBoundsTo(&target, view);
    // With the view centre at 0 and the element at -500, the offset is 500. If 2000 is hidden, a
    // position of 1 becomes 0.75.
    const float offset = viewCenter[axis] - element.Center[axis];
    const float current = axis == 1 ? scrollRect.VerticalNormalizedPosition() : scrollRect.HorizontalNormalizedPosition();
    const float to = std::clamp(current - NormalizeScrollDistance(scrollRect, axis, offset), 0.0f, 1.0f);
    // The tween can outlive the scroll area, so both lambdas check the Ref: the getter then
    // answers 0 and the setter does nothing.
    engine::Ref<engine::ui::ScrollRect> ref(&scrollRect);
    engine::tween::Tween tween = tweens.To(
        [ref, axis] {
            const engine::ui::ScrollRect* area = ref.Get();
            if (!area) return 0.0f;
            return axis == 1 ? area->VerticalNormalizedPosition() : area->HorizontalNormalizedPosition();
        },
        [ref, axis](float value) {
            engine::ui::ScrollRect* area = ref.Get();
            if (!area) return;
            if (axis == 1) area->SetVerticalNormalizedPosition(value);
            else area->SetHorizontalNormalizedPosition(value);
        },
        to, duration);
    tween.SetTarget(scrollRect);
    return tween;
}

} // namespace Screens::Common::UiExtensions

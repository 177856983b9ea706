/*
 * Scrolls by rewriting the content's anchored position and works out the normalised position from
 * the two rectangles when asked, so none is stored. A press stops the glide, the start of a drag
 * records pointer and content, later drag events place the content from those records and sample a
 * velocity, and Update spends that velocity once the drag is over. Drags and glides are corrected
 * by ClampOffset before they reach MoveContentTo, which locks disabled axes and raises the change
 * event.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasSpace.h"

namespace engine::ui {

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = Viewport.Get()) return view;
    return dynamic_cast<RectTransform*>(&GetTransform());
}

bool ScrollRect::GetBounds(Bounds& view, Bounds& content) const {
    const RectTransform* viewRect = ViewRect();
    const RectTransform* contentRect = Content.Get();
    if (!viewRect || !contentRect) return false;
    const auto r = viewRect->GetRect();
    view = {r.Min, r.Max};
    const auto corners = contentRect->GetWorldCorners();
    glm::vec2 lo(INFINITY), hi(-INFINITY);
    for (const glm::vec3& corner : corners) {
        const glm::vec2 p(viewRect->InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // A content smaller than the view counts as view-sized around its pivot.
    const glm::vec2 missing = glm::max(view.Size() - (hi - lo), glm::vec2(0.0f));
    // The pivot decides which side the padding goes to: a content at 20..80 with pivot 0.5 in a
    // view of 0..100 lacks 40 and becomes 0..100; with pivot 0 all 40 would go on the far side.
    const glm::vec2 pivot = contentRect->Pivot();
    content = {lo - missing * pivot, hi + missing * (1.0f - pivot)};
    return true;
}

float ScrollRect::NormalizedOn(int axis) const {
    Bounds view, content;
    if (!GetBounds(view, content)) return 0.0f;
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // With nothing hidden the division below would blow up, so the answer is just one end or the
    // other.
    if (hidden <= 1e-4f) return view.Min[axis] > content.Min[axis] + 1e-4f ? 1.0f : 0.0f;
    return (view.Min[axis] - content.Min[axis]) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    Bounds view, content;
    if (std::isnan(value) || !GetBounds(view, content)) return;
    const float hidden = content.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedOn: with 200 hidden and a view starting at 0, a value of 0.25 wants
    // the content to start at -50. Values outside 0 to 1 are not clamped and move the content past
    // its ends.
    const float wantedMin = view.Min[axis] - value * hidden;
    glm::vec2 anchored = Content->AnchoredPosition();
    anchored[axis] += wantedMin - content.Min[axis];
    MoveContentTo(anchored);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedOn(0, position.x);
    SetNormalizedOn(1, position.y);
}

glm::vec2 ScrollRect::ClampOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    Bounds view, content;
    if (MovementType == EMovementType::Unrestricted || !GetBounds(view, content)) return offset;
    const glm::vec2 lo = content.Min + delta, hi = content.Max + delta;
    if (Horizontal) {
        // A negative minOffset is a gap on the left, a positive maxOffset one on the right:
        // content moved to 10..310 over a view of 0..100 gives -10 and is pulled back by 10.
        // GetBounds makes the content at least view-sized, so both gaps cannot be open together.
        const float minOffset = view.Min.x - lo.x, maxOffset = view.Max.x - hi.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (Vertical) {
        const float minOffset = view.Min.y - lo.y, maxOffset = view.Max.y - hi.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::MoveContentTo(glm::vec2 anchored) {
    RectTransform* content = Content.Get();
    if (!content) return;
    const glm::vec2 current = content->AnchoredPosition();
    if (!Horizontal) anchored.x = current.x;
    if (!Vertical) anchored.y = current.y;
    // Without a real move no event is raised, so resting against an end stays silent.
    if (anchored == current) return;
    content->SetAnchoredPosition(anchored);
    _onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.Button == EPointerButton::Left) _velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.Button != EPointerButton::Left || !IsActiveAndEnabled() || !Content || !ViewRect()) return;
    const auto local = ScreenPointToLocalPoint(*ViewRect(), eventData.Position);
    if (!local) return;
    _pointerStart = *local;
    _contentStart = Content->AnchoredPosition();
    _lastPosition = _contentStart;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.Button != EPointerButton::Left || !Content) return;
    const auto local = ScreenPointToLocalPoint(*ViewRect(), eventData.Position);
    if (!local) return;
    // Measured from the start of the drag rather than from the last event, so after overshooting
    // an end the content stays put until the pointer has come back the same distance.
    glm::vec2 target = _contentStart + (*local - _pointerStart);
    target += ClampOffset(target - Content->AnchoredPosition());
    MoveContentTo(target);
    const float dt = GetGameObject().GetScene()->Manager().GetTime().UnscaledDeltaTime();
    const glm::vec2 now = Content->AnchoredPosition();
    // Uses the position after clamping and axis locking, so pushing against an end builds up no
    // speed. Averaging with the previous velocity smooths uneven pointer samples.
    if (dt > 0.0f) _velocity = glm::mix(_velocity, (now - _lastPosition) / dt, 0.5f);
    _lastPosition = now;
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.Button == EPointerButton::Left) _dragging = false;
}

void ScrollRect::Update() {
    RectTransform* content = Content.Get();
    if (_dragging || !content) return;
    if (!Inertia) {
        _velocity = glm::vec2(0.0f);
        return;
    }
    if (_velocity == glm::vec2(0.0f)) return;
    const float dt = GetGameObject().GetScene()->Manager().GetTime().UnscaledDeltaTime();
    const glm::vec2 current = content->AnchoredPosition();
    glm::vec2 target = current + _velocity * dt;
    const glm::vec2 offset = ClampOffset(target - current);
    target += offset;
    // Hitting an end stops the glide along that axis.
    if (offset.x != 0.0f) _velocity.x = 0.0f;
    if (offset.y != 0.0f) _velocity.y = 0.0f;
    // Raising the rate to the elapsed time makes the slowdown independent of frame rate: at 0.135,
    // 13.5% of the speed is left after one second, however many updates it took.
    _velocity *= std::pow(DecelerationRate, dt);
    if (glm::length(_velocity) < 1.0f) _velocity = glm::vec2(0.0f);
    // Comes last so that a listener calling StopMovement is not overwritten by the velocity steps
    // above.
    MoveContentTo(target);
}

} // namespace engine::ui

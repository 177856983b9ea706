/*
 * Keeps one number inside a range and shows it through the anchors of a fill and a handle
 * rectangle. Pointer input becomes a normalized position, move input becomes a step, and both end
 * in Set, which clamps, stores, redraws and then notifies. Range and rounding setters send the
 * current value through Set again. The container references used for drawing and dragging are
 * derived from the fill and handle rectangles, so they must be refreshed before UpdateVisuals
 * whenever either rectangle changes.
 */
#include "quilvo/customselectables/CustomSlider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Image.h"

namespace CustomSelectables {

using namespace engine::ui;

namespace {
template <class T>
bool SetProperty(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}
// The tolerance grows with the larger operand but never drops below 1e-6: 1000 and 1000.0005 count
// as equal, since the limit there is 0.001.
bool Approximately(float a, float b) {
    return std::abs(b - a) < 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}
// Null when there is no parent or the parent is not a RectTransform.
engine::RectTransform* ParentRect(engine::RectTransform& rect) {
    return dynamic_cast<engine::RectTransform*>(rect.Parent());
}
} // namespace

float CustomSlider::ClampValue(float input) const {
    float value = std::clamp(input, _minValue, _maxValue);
    if (_wholeNumbers) value = std::nearbyint(value); // halves go to the even neighbour
    return value;
}

float CustomSlider::Value() const { return _wholeNumbers ? std::nearbyint(_value) : _value; }

float CustomSlider::NormalizedValue() const {
    // A range of no width would divide by zero below, so it reads as 0.
    if (Approximately(_minValue, _maxValue)) return 0.0f;
    return std::clamp((Value() - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

// With whole numbers and a range of 0 to 3, 0.4 gives 1.2, which Set rounds to 1.
void CustomSlider::SetNormalizedValue(float normalized) {
    SetValue(_minValue + (_maxValue - _minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void CustomSlider::Set(float input, bool sendCallback) {
    // A NaN would pass through the clamp and compare unequal to everything, so each later call
    // would look like a change.
    if (std::isnan(input)) throw std::invalid_argument("CustomSlider: the value is not a number");
    const float value = ClampValue(input);
    // Compared after clamping: asking for 12 when the value already stands at a maximum of 10
    // neither redraws nor notifies.
    if (_value == value) return;
    _value = value;
    // The value is stored and drawn before listeners run, so a listener that reads or sets the
    // slider sees the new state.
    UpdateVisuals();
    if (sendCallback) _onValueChanged.Invoke(value);
}

void CustomSlider::SetMinValue(float value) {
    if (!SetProperty(_minValue, value)) return;
    // Brings the value into the new range: 0.2 becomes 0.5, with a notification, when the minimum
    // rises to 0.5.
    Set(_value, true);
    UpdateVisuals();
}

void CustomSlider::SetMaxValue(float value) {
    if (!SetProperty(_maxValue, value)) return;
    Set(_value, true);
    // Set returns early when the value still fits, yet its relative place has moved: 5 is half of
    // 0 to 10 but a quarter of 0 to 20.
    UpdateVisuals();
}

void CustomSlider::SetWholeNumbers(bool value) {
    if (!SetProperty(_wholeNumbers, value)) return;
    // Switching rounding on may change the value, as 2.5 becomes 2, and then listeners are told.
    Set(_value, true);
    UpdateVisuals();
}

void CustomSlider::SetDirection(DirectionSlider direction) {
    if (SetProperty(_direction, direction)) UpdateVisuals();
}

void CustomSlider::SetFillRect(engine::RectTransform* rect) {
    if (_fillRect.Get() == rect) return;
    _fillRect = engine::Ref<engine::RectTransform>(rect);
    // Must come before UpdateVisuals, which skips a rectangle whose container is not cached.
    UpdateCachedReferences();
    UpdateVisuals();
}

void CustomSlider::SetHandleRect(engine::RectTransform* rect) {
    if (_handleRect.Get() == rect) return;
    _handleRect = engine::Ref<engine::RectTransform>(rect);
    UpdateCachedReferences();
    UpdateVisuals();
}

// Derives the containers and the fill image from the two rectangles. The parents are looked up
// only here, so a rectangle moved to another parent keeps its old container until the next enable
// or rectangle change.
void CustomSlider::UpdateCachedReferences() {
    engine::RectTransform* own = dynamic_cast<engine::RectTransform*>(&GetTransform());
    engine::RectTransform* fill = _fillRect.Get();
    // The slider's own rectangle is refused and the reference cleared, because driving its anchors
    // would move the slider itself.
    if (fill && fill != own) {
        _fillImage = engine::Ref<Image>(fill->GetGameObject().GetComponent<Image>());
        _fillContainerRect = engine::Ref<engine::RectTransform>(ParentRect(*fill));
    } else {
        _fillRect = {};
        _fillImage = {};
        _fillContainerRect = {};
    }
    engine::RectTransform* handle = _handleRect.Get();
    if (handle && handle != own) {
        _handleContainerRect = engine::Ref<engine::RectTransform>(ParentRect(*handle));
    } else {
        _handleRect = {};
        _handleContainerRect = {};
    }
}

// At a normalized 0.25 the fill spans anchors 0 to 0.25 and the handle sits at 0.25; reversed, the
// fill spans 0.75 to 1 and the handle sits at 0.75.
void CustomSlider::UpdateVisuals() {
    const int axis = static_cast<int>(GetAxis());
    const bool reversed = IsReversed(_direction);
    const float normalized = NormalizedValue();
    if (engine::RectTransform* fill = _fillRect.Get(); fill && _fillContainerRect) {
        // Both axes are written, so after a change of direction the former axis goes back to a
        // full stretch.
        glm::vec2 anchorMin(0.0f), anchorMax(1.0f);
        Image* image = _fillImage.Get();
        // A filled image stays stretched over its container and shows the value by its fill amount
        // alone.
        if (image && image->Type == EImageType::Filled) image->SetFillAmount(normalized);
        else if (reversed) anchorMin[axis] = 1.0f - normalized;
        else anchorMax[axis] = normalized;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (engine::RectTransform* handle = _handleRect.Get(); handle && _handleContainerRect) {
        glm::vec2 anchorMin(0.0f), anchorMax(1.0f);
        // Equal anchors pin the handle to one point along the axis, while it stretches across the
        // other.
        anchorMin[axis] = anchorMax[axis] = reversed ? 1.0f - normalized : normalized;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

// Tested again on each drag event, so a slider that stops being interactable in mid-drag stops
// following the pointer.
bool CustomSlider::MayDrag(const PointerEventData& eventData) const {
    return IsActiveAndEnabled() && IsInteractable() && eventData.Button == EPointerButton::Left;
}

void CustomSlider::UpdateDrag(const PointerEventData& eventData) {
    // The handle's container is the track when there is one; a slider with only a fill uses the
    // fill's container.
    engine::RectTransform* container = _handleContainerRect ? _handleContainerRect.Get() : _fillContainerRect.Get();
    if (!container) return;
    const int axis = static_cast<int>(GetAxis());
    const auto rect = container->GetRect();
    if (rect.Size()[axis] <= 0.0f) return;
    const std::optional<glm::vec2> local = ScreenPointToLocalPoint(*container, eventData.Position);
    if (!local) return;
    // Measured from the container's minimum corner, less the grab offset. On a track 200 wide, a
    // point 50 along gives 0.25, or 0.75 when reversed.
    const glm::vec2 point = *local - rect.Min - _offset;
    const float value = std::clamp(point[axis] / rect.Size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(IsReversed(_direction) ? 1.0f - value : value);
}

void CustomSlider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    CustomSelectable::OnPointerDown(eventData);
    // Cleared on each press, or the offset of an earlier grab would shift a press on the bare
    // track.
    _offset = glm::vec2(0.0f);
    if (engine::RectTransform* handle = _handleRect.Get();
        handle && _handleContainerRect && RectangleContainsScreenPoint(*handle, eventData.Position)) {
        // Remembers where the handle was grabbed and leaves the value alone, so the handle does
        // not jump under the pointer. A press elsewhere moves the value at once.
        if (auto local = ScreenPointToLocalPoint(*handle, eventData.Position)) _offset = *local;
        return;
    }
    UpdateDrag(eventData);
}

void CustomSlider::OnDrag(PointerEventData& eventData) {
    if (MayDrag(eventData)) UpdateDrag(eventData);
}

void CustomSlider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

// Steps the value only for a move along the slider's axis with no neighbour that way; other moves
// go to the base class. With whole numbers, Right takes 3 to 4, or to 2 when reversed. At the end
// of the range the clamp absorbs the step.
void CustomSlider::OnMove(AxisEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        CustomSelectable::OnMove(eventData);
        return;
    }
    const bool horizontal = GetAxis() == Axis::Horizontal;
    const bool reversed = IsReversed(_direction);
    switch (eventData.MoveDir) {
    case EMoveDirection::Left:
        if (horizontal && !FindSelectableOnLeft()) Set(reversed ? Value() + StepSize() : Value() - StepSize());
        else CustomSelectable::OnMove(eventData);
        break;
    case EMoveDirection::Right:
        if (horizontal && !FindSelectableOnRight()) Set(reversed ? Value() - StepSize() : Value() + StepSize());
        else CustomSelectable::OnMove(eventData);
        break;
    case EMoveDirection::Up:
        if (!horizontal && !FindSelectableOnUp()) Set(reversed ? Value() - StepSize() : Value() + StepSize());
        else CustomSelectable::OnMove(eventData);
        break;
    case EMoveDirection::Down:
        if (!horizontal && !FindSelectableOnDown()) Set(reversed ? Value() + StepSize() : Value() - StepSize());
        else CustomSelectable::OnMove(eventData);
        break;
    case EMoveDirection::None: break;
    }
}

// Under automatic navigation the slider reports no neighbour along its own axis, which is what
// lets OnMove turn the move into a step. In the other modes a neighbour found by the base class
// takes the move instead.
Selectable* CustomSlider::FindSelectableOnLeft() {
    if (Nav.Mode == ENavigationMode::Automatic && GetAxis() == Axis::Horizontal) return nullptr;
    return CustomSelectable::FindSelectableOnLeft();
}
Selectable* CustomSlider::FindSelectableOnRight() {
    if (Nav.Mode == ENavigationMode::Automatic && GetAxis() == Axis::Horizontal) return nullptr;
    return CustomSelectable::FindSelectableOnRight();
}
Selectable* CustomSlider::FindSelectableOnUp() {
    if (Nav.Mode == ENavigationMode::Automatic && GetAxis() == Axis::Vertical) return nullptr;
    return CustomSelectable::FindSelectableOnUp();
}
Selectable* CustomSlider::FindSelectableOnDown() {
    if (Nav.Mode == ENavigationMode::Automatic && GetAxis() == Axis::Vertical) return nullptr;
    return CustomSelectable::FindSelectableOnDown();
}

void CustomSlider::OnEnable() {
    CustomSelectable::OnEnable();
    UpdateCachedReferences();
    // Brings the stored value into range without telling listeners; the redraw below is still
    // needed because Set does nothing for an unchanged value.
    Set(_value, false);
    UpdateVisuals();
}

void CustomSlider::Update() {
    if (!_delayedUpdateVisuals) return;
    _delayedUpdateVisuals = false;
    Set(_value, false);
    UpdateVisuals();
}

namespace {
// Swaps the x and y of a rectangle's layout (and its children's), keeping it in place.
void FlipAxes(engine::RectTransform& rect, bool children) {
    auto swap = [](glm::vec2 v) { return glm::vec2(v.y, v.x); };
    rect.SetAnchorMin(swap(rect.AnchorMin()));
    rect.SetAnchorMax(swap(rect.AnchorMax()));
    rect.SetPivot(swap(rect.Pivot()));
    rect.SetSizeDelta(swap(rect.SizeDelta()));
    rect.SetAnchoredPosition(swap(rect.AnchoredPosition()));
    if (!children) return;
    for (int i = 0; i < rect.ChildCount(); ++i)
        if (auto* child = dynamic_cast<engine::RectTransform*>(&rect.GetChild(i))) FlipAxes(*child, true);
}
// Mirrors a rectangle's layout along one axis (and its children's).
void FlipAxis(engine::RectTransform& rect, int axis, bool children) {
    glm::vec2 anchorMin = rect.AnchorMin(), anchorMax = rect.AnchorMax(), pivot = rect.Pivot();
    glm::vec2 position = rect.AnchoredPosition();
    // Kept because anchorMin is overwritten before anchorMax is computed from it: 0.2 to 0.5
    // becomes 0.5 to 0.8.
    const float min = anchorMin[axis];
    anchorMin[axis] = 1.0f - anchorMax[axis];
    anchorMax[axis] = 1.0f - min;
    pivot[axis] = 1.0f - pivot[axis];
    position[axis] = -position[axis];
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    if (!children) return;
    for (int i = 0; i < rect.ChildCount(); ++i)
        if (auto* child = dynamic_cast<engine::RectTransform*>(&rect.GetChild(i))) FlipAxis(*child, axis, true);
}
} // namespace

void CustomSlider::SetDirection(DirectionSlider direction, bool includeRectLayouts) {
    // Read before the direction changes, as the flips below depend on what differs.
    const Axis oldAxis = GetAxis();
    const bool oldReversed = IsReversed(_direction);
    SetDirection(direction);
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!includeRectLayouts || !rect) return;
    // Left to right into top to bottom needs both flips; right to left into top to bottom needs
    // only this swap. The mirror comes second and works on the new axis.
    if (GetAxis() != oldAxis) FlipAxes(*rect, true);
    if (IsReversed(_direction) != oldReversed) FlipAxis(*rect, static_cast<int>(GetAxis()), true);
}

} // namespace CustomSelectables

/*
 * Keeps a value inside a range and shows it by setting the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the area around the handle and then a value, while move input adds
 * or subtracts a step. Set stores a changed value, updates the visuals and then tells the
 * listeners, so they see a slider that is already up to date. The visuals follow the normalised
 * value, so a new range or direction has to refresh them even when the value stays the same.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Image.h"

namespace engine::ui {

float Slider::Clamp(float value) const {
    // The minimum may be above the maximum, which makes an inverted slider, but std::clamp needs
    // its bounds in order.
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    if (!_wholeNumbers) return value;
    // Rounding must not leave the range: keep to the whole numbers inside it when there are any.
    const float wholeLo = std::ceil(lo), wholeHi = std::floor(hi);
    // In a range of 0.2 to 2.7, 2.7 rounds to 3 and is held at 2, and 0.2 rounds to 0 and is
    // raised to 1. A range of 0.2 to 0.8 holds no whole number, so the value stays unrounded.
    return wholeLo <= wholeHi ? std::clamp(std::round(value), wholeLo, wholeHi) : value;
}

float Slider::StepSize() const { return _wholeNumbers ? 1.0f : std::abs(_maxValue - _minValue) * 0.1f; }

void Slider::Set(float value, bool sendCallback) {
    // NaN has to be stopped here: it would pass through the clamp and, being unequal to itself,
    // count as a change on each call.
    if (std::isnan(value)) throw std::invalid_argument("Slider: the value is NaN");
    const float clamped = Clamp(value);
    if (clamped == _value) return;
    _value = clamped;
    UpdateVisuals();
    if (sendCallback) _onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    const float span = _maxValue - _minValue;
    if (std::abs(span) < 1e-12f) return 0.0f;
    // The signed span makes inverted ranges work: from 10 to 0, a value of 2.5 gives -7.5 / -10 =
    // 0.75.
    return std::clamp((_value - _minValue) / span, 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) throw std::invalid_argument("Slider: the normalised value is NaN");
    const float t = std::clamp(normalized, 0.0f, 1.0f);
    SetValue(_minValue + (_maxValue - _minValue) * t);
}

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("Slider: the minimum is not finite");
    if (value == _minValue) return;
    _minValue = value;
    Set(_value, true);
    // Set returns early when the value still fits, but its share of the range has changed: 5 in
    // 0..10 sits at 0.5, and at 0.75 once the minimum is -10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) throw std::invalid_argument("Slider: the maximum is not finite");
    if (value == _maxValue) return;
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    if (wholeNumbers == _wholeNumbers) return;
    _wholeNumbers = wholeNumbers;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(ESliderDirection direction) {
    if (direction != ESliderDirection::LeftToRight && direction != ESliderDirection::RightToLeft &&
        direction != ESliderDirection::BottomToTop && direction != ESliderDirection::TopToBottom)
        throw std::out_of_range("ESliderDirection");
    _direction = direction;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = NormalizedValue();
    const int axis = Axis();
    const auto place = [](RectTransform& rect, glm::vec2 lo, glm::vec2 hi) {
        // Anchors that already match are not written again, so the rect is left untouched when
        // nothing moved.
        if (rect.AnchorMin() != lo) rect.SetAnchorMin(lo);
        if (rect.AnchorMax() != hi) rect.SetAnchorMax(hi);
    };
    if (RectTransform* fill = FillRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        Image* image = fill->GetGameObject().GetComponent<Image>();
        if (image && image->Type == EImageType::Filled) {
            // A filled image shows the value itself and keeps the whole area.
            image->SetFillAmount(n);
        } else if (Reversed()) {
            // A reversed fill grows from the far end: at 0.25 it covers 0.75 to 1 along the axis.
            lo[axis] = 1.0f - n;
        } else {
            hi[axis] = n;
        }
        place(*fill, lo, hi);
    }
    if (RectTransform* handle = HandleRect.Get()) {
        glm::vec2 lo(0.0f), hi(1.0f);
        // Both anchors meet at one point along the axis, so the handle keeps its own length there
        // and stretches across the other axis.
        lo[axis] = hi[axis] = Reversed() ? 1.0f - n : n;
        place(*handle, lo, hi);
    }
}

// The handle's parent comes first, the fill's is used when there is no handle. Null when neither
// is set or the parent has no rectangle, and then dragging does nothing.
RectTransform* Slider::PointerArea() const {
    const RectTransform* inner = HandleRect.Get() ? HandleRect.Get() : FillRect.Get();
    return inner ? dynamic_cast<RectTransform*>(inner->Parent()) : nullptr;
}

bool Slider::CanDrag(const PointerEventData& eventData) const {
    return IsActiveAndEnabled() && IsInteractable() && eventData.Button == EPointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = PointerArea();
    if (!area) return;
    const auto local = ScreenPointToLocalPoint(*area, eventData.Position);
    if (!local) return;
    const Rect r = area->GetRect();
    const int axis = Axis();
    const float size = r.Size()[axis];
    // Written as a negated test so that a NaN size is rejected along with zero and negative ones.
    if (!(size > 0.0f)) return;
    // For example, an area starting at -100 and 200 long, with the pointer at 60 and a grab offset
    // of 10, gives (60 - 10 + 100) / 200 = 0.75. Past either end the fraction stays at 0 or 1.
    const float t = std::clamp(((*local)[axis] - _grabOffset[axis] - r.Min[axis]) / size, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!CanDrag(eventData)) return;
    // Cleared on each accepted press, otherwise a press beside the handle would reuse the offset
    // of an earlier grab.
    _grabOffset = glm::vec2(0.0f);
    RectTransform* handle = HandleRect.Get();
    if (handle && RectangleContainsScreenPoint(*handle, eventData.Position)) {
        if (const auto local = ScreenPointToLocalPoint(*handle, eventData.Position)) _grabOffset = *local - handle->GetRect().Center();
        // Grabbing the handle leaves the value alone; the offset keeps the grabbed spot under the
        // pointer once it moves. A press elsewhere jumps straight to that place.
        return;
    }
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (CanDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    // +1 moves the value toward MaxValue on screen, -1 toward MinValue.
    int toward = 0;
    switch (eventData.MoveDir) {
    case EMoveDirection::Left:
        // A neighbour in that direction takes the move first; the value steps only when there is
        // none. In Automatic mode the overrides below report none along the slider's axis, so
        // there the keys change the value.
        if (Horizontal() && !FindSelectableOnLeft()) toward = Reversed() ? 1 : -1;
        break;
    case EMoveDirection::Right:
        if (Horizontal() && !FindSelectableOnRight()) toward = Reversed() ? -1 : 1;
        break;
    case EMoveDirection::Up:
        if (!Horizontal() && !FindSelectableOnUp()) toward = Reversed() ? -1 : 1;
        break;
    case EMoveDirection::Down:
        if (!Horizontal() && !FindSelectableOnDown()) toward = Reversed() ? 1 : -1;
        break;
    case EMoveDirection::None: break;
    }
    if (toward == 0) {
        Selectable::OnMove(eventData);
        return;
    }
    // Steps follow the screen, not the number: with a range of 10 to 0 and a step of 1, moving
    // toward the maximum takes 5 to 4.
    const float sign = _maxValue >= _minValue ? 1.0f : -1.0f;
    Set(_value + static_cast<float>(toward) * sign * StepSize(), true);
    // Marked as used even when the value was already at its end and did not change.
    eventData.Use();
}

// Automatic mode gives up navigation along the slider's axis so that OnMove can step the value;
// across the axis, and in the other modes, the base finder decides.
Selectable* Slider::FindSelectableOnLeft() {
    return Nav.Mode == ENavigationMode::Automatic && Horizontal() ? nullptr : Selectable::FindSelectableOnLeft();
}
Selectable* Slider::FindSelectableOnRight() {
    return Nav.Mode == ENavigationMode::Automatic && Horizontal() ? nullptr : Selectable::FindSelectableOnRight();
}
Selectable* Slider::FindSelectableOnUp() {
    return Nav.Mode == ENavigationMode::Automatic && !Horizontal() ? nullptr : Selectable::FindSelectableOnUp();
}
Selectable* Slider::FindSelectableOnDown() {
    return Nav.Mode == ENavigationMode::Automatic && !Horizontal() ? nullptr : Selectable::FindSelectableOnDown();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly rather than through Set, so bringing the value into range on enabling
    // raises no change event.
    _value = Clamp(_value);
    UpdateVisuals();
}

} // namespace engine::ui

#pragma once
#include "engine/core/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class ESliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between MinValue and MaxValue set by dragging or clicking along the slider, or stepped
// by the move keys along its axis (a tenth of the range, or 1 with whole numbers).
//
// FillRect and HandleRect, when set, are driven through their anchors inside their parents: the
// fill spans from the start of its parent to the value, the handle sits at the value across the
// whole height (or width) of its parent. The pointer is read in the handle's parent (the fill's
// without a handle). A press on the handle keeps the point grabbed under the pointer; a press
// elsewhere moves the value there at once. Dragging starts without a threshold.
//
// MinValue may exceed MaxValue (the range runs backwards). OnValueChanged runs after each change
// of the value made through SetValue, a range change that clamps it, or the pointer and keys;
// never for an unchanged value or the WithoutNotify setter.
//
// In automatic navigation the keys along the axis step the value and the others navigate; in the
// other modes a key along the axis navigates when there is a selectable that way, else it steps.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;

    float Value() const { return _value; }
    // Clamped into the range (and rounded with whole numbers); throws std::invalid_argument for NaN.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The value's place in the range, 0 at MinValue and 1 at MaxValue (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // Throw std::invalid_argument for a value that is not finite; the value is clamped again.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);
    ESliderDirection Direction() const { return _direction; }
    void SetDirection(ESliderDirection direction);

    UiEvent<float>& OnValueChanged() { return _onValueChanged; }

    // Places the fill and the handle for the current value (done on every change and OnEnable;
    // call it after replacing FillRect or HandleRect).
    void UpdateVisuals();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    Selectable* FindSelectableOnLeft() override;
    Selectable* FindSelectableOnRight() override;
    Selectable* FindSelectableOnUp() override;
    Selectable* FindSelectableOnDown() override;
    void OnEnable() override;

protected:
    virtual void Set(float value, bool sendCallback);

private:
    bool Horizontal() const { return _direction == ESliderDirection::LeftToRight || _direction == ESliderDirection::RightToLeft; }
    bool Reversed() const { return _direction == ESliderDirection::RightToLeft || _direction == ESliderDirection::TopToBottom; }
    int Axis() const { return Horizontal() ? 0 : 1; }
    float Clamp(float value) const;
    float StepSize() const;
    bool CanDrag(const PointerEventData& eventData) const;
    // Sets the value from the pointer's place along the slider.
    void UpdateDrag(const PointerEventData& eventData);
    RectTransform* PointerArea() const;

    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    ESliderDirection _direction = ESliderDirection::LeftToRight;
    glm::vec2 _grabOffset{0.0f};
    UiEvent<float> _onValueChanged;
};

} // namespace engine::ui

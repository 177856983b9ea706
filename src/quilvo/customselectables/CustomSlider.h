#pragma once
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "quilvo/customselectables/CustomSelectable.h"
#include "quilvo/customselectables/DirectionSlider.h"

namespace engine::ui {
class Image;
}

namespace CustomSelectables {

// A value between MinValue and MaxValue set by dragging, by move input along its axis (one step:
// 1 with whole numbers, a tenth of the range otherwise) or by code. The fill rectangle's anchors
// (or the fill amount of a filled image) and the handle's anchors show the value. Whole numbers
// round halves to the even neighbour. Setters act, and notify, only on a real change; a NaN value
// throws std::invalid_argument.
class CustomSlider : public CustomSelectable,
                     public engine::ui::IDragHandler,
                     public engine::ui::IInitializePotentialDragHandler {
public:
    float Value() const;
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    DirectionSlider GetDirection() const { return _direction; }
    void SetDirection(DirectionSlider direction);
    // Also flips the slider's rectangle layout (children included) when the axis or the
    // reversal changes.
    void SetDirection(DirectionSlider direction, bool includeRectLayouts);
    engine::RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(engine::RectTransform* rect);
    engine::RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(engine::RectTransform* rect);
    SliderEvent& onValueChanged() { return _onValueChanged; }

    float StepSize() const { return _wholeNumbers ? 1.0f : (_maxValue - _minValue) * 0.1f; }
    Axis GetAxis() const { return AxisOf(_direction); }

    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnDrag(engine::ui::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::ui::PointerEventData& eventData) override;
    void OnMove(engine::ui::AxisEventData& eventData) override;
    engine::ui::Selectable* FindSelectableOnLeft() override;
    engine::ui::Selectable* FindSelectableOnRight() override;
    engine::ui::Selectable* FindSelectableOnUp() override;
    engine::ui::Selectable* FindSelectableOnDown() override;
    void OnEnable() override;
    void Update() override;

protected:
    virtual void Set(float input, bool sendCallback = true);

private:
    float ClampValue(float input) const;
    bool MayDrag(const engine::ui::PointerEventData& eventData) const;
    void UpdateCachedReferences();
    void UpdateVisuals();
    void UpdateDrag(const engine::ui::PointerEventData& eventData);

    engine::Ref<engine::RectTransform> _fillRect;
    engine::Ref<engine::RectTransform> _handleRect;
    DirectionSlider _direction = DirectionSlider::LeftToRight;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    SliderEvent _onValueChanged;

    engine::Ref<engine::ui::Image> _fillImage;
    engine::Ref<engine::RectTransform> _fillContainerRect;
    engine::Ref<engine::RectTransform> _handleContainerRect;
    glm::vec2 _offset{0.0f};
    bool _delayedUpdateVisuals = false;
};

} // namespace CustomSelectables

#pragma once
#include "engine/ui/EventHandlers.h"
#include "quilvo/customselectables/CustomSelectable.h"

namespace CustomSelectables {

// Raises onClick on a primary-button click or a submit, while active and interactable. A submit
// also shows the pressed state for the transition's fade duration (unscaled time), then the
// current state again.
class CustomButton : public CustomSelectable, public engine::ui::IPointerClickHandler, public engine::ui::ISubmitHandler {
public:
    SimpleEvent& onClick() { return _onClick; }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnSubmit(engine::ui::BaseEventData& eventData) override;
    void Update() override;

private:
    void Press();

    SimpleEvent _onClick;
    bool _flashing = false;
    float _elapsed = 0.0f;
};

} // namespace CustomSelectables

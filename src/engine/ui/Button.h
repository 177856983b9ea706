#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

// A selectable that raises OnClick on a left click or a submit. A submit also shows the pressed
// state for the fade duration, then returns to the current state.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<>& OnClick() { return _onClick; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void Update() override;

private:
    void Press();

    UiEvent<> _onClick;
    bool _flashing = false;
    float _flashElapsed = 0.0f;
};

} // namespace engine::ui

#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "quilvo/customselectables/CustomSelectable.h"

namespace CustomSelectables {

class CustomToggleGroup;

// An on/off widget switched by a primary-button click or a submit. It has no check mark of its
// own: its look follows the state transition and the listeners of onValueChanged.
class CustomToggle : public CustomSelectable, public engine::ui::IPointerClickHandler, public engine::ui::ISubmitHandler {
public:
    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleEvent& onValueChanged() { return _onValueChanged; }

    CustomToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(CustomToggleGroup* group) { SetToggleGroup(group, true); }

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnSubmit(engine::ui::BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Only on a real change; in a group, a toggle switched on (or the last one of a group that
    // allows no switching off) makes the group switch the others off.
    virtual void Set(bool value, bool sendCallback);

private:
    void SetToggleGroup(CustomToggleGroup* newGroup, bool setMemberValue);
    void Flip();

    engine::Ref<CustomToggleGroup> _group;
    bool _isOn = false;
    ToggleEvent _onValueChanged;
};

} // namespace CustomSelectables

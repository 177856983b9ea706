#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

// An on/off selectable, switched by a left click or a submit. In a group, switching one on
// switches the others off, and the last one on stays on unless the group allows switching off.
// CheckMark, when set, is shown while on (faded like the colour transition).
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Graphic> CheckMark;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    UiEvent<bool>& OnValueChanged() { return _onValueChanged; }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group) { SetToggleGroup(group, true); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void Set(bool on, bool sendCallback);

private:
    void SetToggleGroup(ToggleGroup* group, bool setMember);
    void ShowCheckMark(bool instant);
    void Flip();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    UiEvent<bool> _onValueChanged;
};

} // namespace engine::ui

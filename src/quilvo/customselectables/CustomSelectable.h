#pragma once
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "quilvo/customselectables/Direction.h"
#include "quilvo/customselectables/SimpleEvent.h"

namespace CustomSelectables {

// The engine's selectable with designer events, selection on pointer enter, forced geometric
// navigation per direction, and two process-wide events:
// - OnChangeSelect() is raised with every custom widget that becomes selected (the selectable
//   mappers of every live context follow it);
// - OnCallNavigation() is raised on every move input that reaches a custom widget;
// - OnCallCancel() is raised with the selected custom widget on every cancel input (Escape, the
//   pad's back button), so screens can go back without a pointer.
// Unlike the base, a widget whose own interactable flag is off ignores selection.
class CustomSelectable : public engine::ui::Selectable, public engine::ui::ICancelHandler {
public:
    bool PointerEnterSelecting = true;
    Direction AutomaticNavigationDirection = Direction::None;

    SimpleEvent& onEnable() { return _onEnable; }
    SimpleEvent& onDisable() { return _onDisable; }
    SimpleEvent& onSelect() { return _onSelect; }
    SimpleEvent& onDeselect() { return _onDeselect; }
    SimpleEvent& onEnter() { return _onEnter; }
    SimpleEvent& onExit() { return _onExit; }

    static engine::ui::UiEvent<CustomSelectable*>& OnChangeSelect();
    static engine::ui::UiEvent<>& OnCallNavigation();
    static engine::ui::UiEvent<CustomSelectable*>& OnCallCancel();

    engine::ui::Selectable* FindSelectableOnUp() override;
    engine::ui::Selectable* FindSelectableOnDown() override;
    engine::ui::Selectable* FindSelectableOnLeft() override;
    engine::ui::Selectable* FindSelectableOnRight() override;

    void OnMove(engine::ui::AxisEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;
    void OnSelect(engine::ui::BaseEventData* eventData) override;
    void OnDeselect(engine::ui::BaseEventData* eventData) override;
    void OnCancel(engine::ui::BaseEventData& eventData) override;

protected:
    // onDisable on every transition into the disabled state; onEnable on the first transition
    // into the normal state after a disabled one (and on the first one ever).
    void DoStateTransition(engine::ui::ESelectionState state, bool instant) override;

private:
    engine::ui::Selectable* FindOn(Direction flag, const engine::Ref<engine::ui::Selectable>& explicitTarget,
                                   bool includesAxis, glm::vec3 unit);

    SimpleEvent _onEnable, _onDisable, _onSelect, _onDeselect, _onEnter, _onExit;
    bool _cacheInteracted = false;
};

} // namespace CustomSelectables

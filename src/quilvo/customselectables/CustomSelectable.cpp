/*
 * Wraps the engine's selectable so that input and state changes also raise events, some per widget
 * and some shared by all widgets. The overrides mostly let the base act first and then notify, so
 * listeners see the updated widget. Directional lookups all go through FindOn, which chooses
 * between explicit targets and a geometric search.
 */
#include "quilvo/customselectables/CustomSelectable.h"

#include "engine/core/Transform.h"

namespace CustomSelectables {

using namespace engine::ui;

UiEvent<CustomSelectable*>& CustomSelectable::OnChangeSelect() {
    // A function-local static is created on first use, so subscribing does not depend on the
    // initialization order of other globals.
    static UiEvent<CustomSelectable*> event;
    return event;
}

UiEvent<>& CustomSelectable::OnCallNavigation() {
    static UiEvent<> event;
    return event;
}

UiEvent<CustomSelectable*>& CustomSelectable::OnCallCancel() {
    static UiEvent<CustomSelectable*> event;
    return event;
}

void CustomSelectable::OnCancel(BaseEventData&) { OnCallCancel().Invoke(this); }

// A direction flagged as automatic goes straight to the geometric search, whatever the navigation
// mode. Otherwise an interactable explicit target wins; if it is missing or not interactable, the
// search runs only when the mode includes this axis, else the result is null.
Selectable* CustomSelectable::FindOn(Direction flag, const engine::Ref<Selectable>& explicitTarget, bool includesAxis,
                                     glm::vec3 unit) {
    if (!HasFlag(AutomaticNavigationDirection, flag)) {
        if (Nav.Mode == ENavigationMode::Explicit)
            if (Selectable* target = explicitTarget.Get(); target && target->IsInteractable()) return target;
        if (!includesAxis) return nullptr;
    }
    // The direction follows the widget's own rotation: turned 90 degrees counterclockwise, its up
    // (0,1,0) searches towards (-1,0,0).
    return FindSelectable(GetTransform().Rotation() * unit);
}

Selectable* CustomSelectable::FindSelectableOnUp() {
    return FindOn(Direction::Up, Nav.SelectOnUp, Nav.IncludesVertical(), {0, 1, 0});
}
Selectable* CustomSelectable::FindSelectableOnDown() {
    return FindOn(Direction::Down, Nav.SelectOnDown, Nav.IncludesVertical(), {0, -1, 0});
}
Selectable* CustomSelectable::FindSelectableOnLeft() {
    return FindOn(Direction::Left, Nav.SelectOnLeft, Nav.IncludesHorizontal(), {-1, 0, 0});
}
Selectable* CustomSelectable::FindSelectableOnRight() {
    return FindOn(Direction::Right, Nav.SelectOnRight, Nav.IncludesHorizontal(), {1, 0, 0});
}

void CustomSelectable::OnMove(AxisEventData& eventData) {
    // Raised before the base moves the selection, so listeners run while this widget is still the
    // selected one, and even if no neighbour is found.
    OnCallNavigation().Invoke();
    Selectable::OnMove(eventData);
}

void CustomSelectable::OnPointerEnter(PointerEventData& eventData) {
    // Selecting replaces the base's pointer-enter handling; a widget that can't be selected falls
    // back to it. The enter event follows in both cases.
    if (PointerEnterSelecting && IsInteractable() && IsActiveAndEnabled()) Select();
    else Selectable::OnPointerEnter(eventData);
    _onEnter.Invoke();
}

void CustomSelectable::OnPointerExit(PointerEventData& eventData) {
    Selectable::OnPointerExit(eventData);
    _onExit.Invoke();
}

void CustomSelectable::OnSelect(BaseEventData* eventData) {
    if (!Interactable()) return;
    Selectable::OnSelect(eventData);
    _onSelect.Invoke();
    OnChangeSelect().Invoke(this);
}

// Not guarded like OnSelect, so a widget switched off while selected can still leave that state.
void CustomSelectable::OnDeselect(BaseEventData* eventData) {
    Selectable::OnDeselect(eventData);
    _onDeselect.Invoke();
}

// _cacheInteracted is true once onEnable has been raised and until the next disable. Normal,
// Pressed, Normal raises onEnable once, so a button's submit flash does not repeat it; after
// Disabled, passing through another state first delays onEnable until Normal.
void CustomSelectable::DoStateTransition(ESelectionState state, bool instant) {
    Selectable::DoStateTransition(state, instant);
    if (state == ESelectionState::Disabled) {
        _cacheInteracted = false;
        _onDisable.Invoke();
    } else if (state == ESelectionState::Normal && !_cacheInteracted) {
        _cacheInteracted = true;
        _onEnable.Invoke();
    }
}

} // namespace CustomSelectables

#pragma once
#include <glm/vec3.hpp>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/UiRegistry.h"

namespace engine::ui {

class EventSystem;
class Graphic;

// The base of interactive widgets: interactable flag, the selection states with their colour
// transitions, selection through the event system and navigation between selectables.
//
// State: Disabled when not interactable (own flag and the canvas groups above), else Pressed
// while a pointer is down on it, else Selected while selected, else Highlighted while a pointer is
// over it, else Normal. Every change calls DoStateTransition (instant when enabling or disabling
// the component, faded otherwise).
//
// Every enabled selectable is in AllSelectables(); the geometric search only looks at those of the
// same scene manager. The handlers are virtual so widgets can extend them; overrides call the base
// to keep the state right.
class Selectable : public UiBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    ETransition Transition = ETransition::ColorTint;
    ColorBlock TintColors;
    Navigation Nav;
    // Tinted by the colour transition; when unset, the graphic on the same object (at OnEnable).
    Ref<Graphic> TargetGraphic;

    bool Interactable() const { return _interactable; }
    // Turning it off deselects the widget if it is the event system's selection.
    void SetInteractable(bool interactable);
    // The own flag and the canvas groups above.
    virtual bool IsInteractable() const;
    ESelectionState CurrentSelectionState() const;

    // Makes this the event system's selection (the event system of its scene manager). Nothing
    // happens without one, or when the widget is already being selected.
    void Select();

    virtual Selectable* FindSelectableOnUp();
    virtual Selectable* FindSelectableOnDown();
    virtual Selectable* FindSelectableOnLeft();
    virtual Selectable* FindSelectableOnRight();
    // The best selectable in `direction` (world space) from the edge of this one's rectangle; see
    // the source for the scoring. Null when none.
    Selectable* FindSelectable(glm::vec3 direction);
    // The nearest other selectable; on equal distance the later registered one. Null when none.
    Selectable* FindSelectableClosest();

    // The centre of the rectangle in world space (the object's position without a rectangle).
    static glm::vec3 WorldPosition(const Transform& transform);
    // In local space: where a ray from the rectangle's centre along `direction` (local too)
    // leaves the rectangle; the origin without a rectangle.
    static glm::vec3 GetPointOnRectEdge(const Transform& transform, glm::vec2 direction);

    static const std::vector<Selectable*>& AllSelectables() { return UiRegistry::Selectables(); }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData* eventData) override;
    void OnDeselect(BaseEventData* eventData) override;
    void OnMove(AxisEventData& eventData) override;

    // A canvas group above changed what it allows.
    virtual void OnCanvasGroupChanged();

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Bind(UiNode&, bool) override {}
    virtual void DoStateTransition(ESelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);
    // Selects `target` through the event system of the event (or of this scene manager).
    void Navigate(BaseEventData& eventData, Selectable* target);
    EventSystem* FindEventSystem() const;
    bool IsPointerInside() const { return _pointerInside; }
    bool IsPointerDown() const { return _pointerDown; }
    bool HasSelection() const { return _hasSelection; }

private:
    bool _interactable = true;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    bool _enabledOnce = false;
};

} // namespace engine::ui

/*
 * Keeps a widget's look in step with its pointer, selection and interactable state, and moves the
 * selection between widgets. Handlers record a flag, EvaluateAndTransition turns the flags into
 * one state, and DoStateTransition fades the target graphic to that state's tint. Move input goes
 * through the finder for its direction, which returns a named target or searches the registry by
 * geometry, and Navigate passes the result to the event system. OnEnable and OnDisable add the
 * widget to and remove it from the shared registry, which holds raw pointers.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cfloat>
#include <stdexcept>

#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

const Color& ColorBlock::ForState(ESelectionState state) const {
    switch (state) {
    case ESelectionState::Normal: return NormalColor;
    case ESelectionState::Highlighted: return HighlightedColor;
    case ESelectionState::Pressed: return PressedColor;
    case ESelectionState::Selected: return SelectedColor;
    case ESelectionState::Disabled: return DisabledColor;
    }
    throw std::out_of_range("ESelectionState");
}

EventSystem* Selectable::FindEventSystem() const { return EventSystem::ForScenes(GetGameObject().GetScene()->Manager()); }

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    // Stored before the deselection, so a state evaluated while the event system drops this widget
    // already comes out Disabled.
    _interactable = interactable;
    if (!interactable)
        if (EventSystem* system = FindEventSystem(); system && system->CurrentSelectedGameObject() == &GetGameObject())
            system->SetSelectedGameObject(nullptr);
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::Combined(GetGameObject()).Interactable; }

// The order of the tests is the priority: a widget that is held down and selected shows Pressed,
// and falls back to Selected on release.
ESelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return ESelectionState::Disabled;
    if (_pointerDown) return ESelectionState::Pressed;
    if (_hasSelection) return ESelectionState::Selected;
    if (_pointerInside) return ESelectionState::Highlighted;
    return ESelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* system = FindEventSystem();
    if (!system || system->AlreadySelecting()) return;
    system->SetSelectedGameObject(&GetGameObject());
}

void Selectable::DoStateTransition(ESelectionState state, bool instant) {
    // A change on an inactive object is not shown here; OnEnable catches up by applying the
    // current state instantly.
    if (!GetGameObject().ActiveInHierarchy() || Transition != ETransition::ColorTint) return;
    Graphic* graphic = TargetGraphic.Get();
    if (!graphic) return;
    graphic->CrossFadeColor(TintColors.ForState(state) * TintColors.ColorMultiplier, instant ? 0.0f : TintColors.FadeDuration, true, true);
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (IsActiveAndEnabled()) DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::OnCanvasGroupChanged() { EvaluateAndTransition(); }

void Selectable::OnEnable() {
    auto& all = UiRegistry::Selectables();
    // The search keeps the entry unique if OnEnable runs again without an OnDisable between; a
    // duplicate would be scored twice by the finders.
    if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
    if (!TargetGraphic) TargetGraphic = GetGameObject().GetComponent<Graphic>();
    EventSystem* system = FindEventSystem();
    // OnDisable cleared this flag, yet the event system may still hold the object as its
    // selection, so the flag is read back from there.
    _hasSelection = system && system->CurrentSelectedGameObject() == &GetGameObject();
    _pointerDown = false;
    DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
    // The registry does not own its entries, so a disabled widget has to leave it or the searches
    // would still visit it.
    std::erase(UiRegistry::Selectables(), this);
    _pointerInside = _pointerDown = _hasSelection = false;
    if (Transition == ETransition::ColorTint)
        if (Graphic* graphic = TargetGraphic.Get()) graphic->CrossFadeColor(Colors::White, 0.0f, true, true);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.Button != EPointerButton::Left) return;
    // Navigation mode None also keeps a click from selecting the widget, though it still shows as
    // Pressed.
    if (IsInteractable() && Nav.Mode != ENavigationMode::None) {
        EventSystem* system = eventData.System ? eventData.System : FindEventSystem();
        if (system) system->SetSelectedGameObject(&GetGameObject(), &eventData);
    }
    // Recorded even when the widget is not interactable: the state stays Disabled for now, but
    // turns to Pressed if the widget becomes interactable while the button is held.
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.Button != EPointerButton::Left) return;
    // Cleared without asking whether the widget is still interactable, so one that was disabled
    // during the press does not come back as Pressed.
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData*) {
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData*) {
    _hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::Navigate(BaseEventData& eventData, Selectable* target) {
    // Targets named in Explicit mode have not been through the search's filters, so this is where
    // a missing or disabled one is turned away and the selection stays as it is.
    if (!target || !target->IsActiveAndEnabled()) return;
    EventSystem* system = eventData.System ? eventData.System : FindEventSystem();
    if (system) system->SetSelectedGameObject(&target->GetGameObject(), &eventData);
}

// The finders are virtual, so a widget can keep a direction for itself by returning null for it,
// as Slider does along its own axis.
void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.MoveDir) {
    case EMoveDirection::Right: Navigate(eventData, FindSelectableOnRight()); break;
    case EMoveDirection::Up: Navigate(eventData, FindSelectableOnUp()); break;
    case EMoveDirection::Left: Navigate(eventData, FindSelectableOnLeft()); break;
    case EMoveDirection::Down: Navigate(eventData, FindSelectableOnDown()); break;
    case EMoveDirection::None: break;
    }
}

Selectable* Selectable::FindSelectableOnUp() {
    if (Nav.Mode == ENavigationMode::Explicit) return Nav.SelectOnUp.Get();
    // The direction turns with the widget: for one rotated a quarter turn counterclockwise, up
    // searches toward the left.
    return Nav.IncludesVertical() ? FindSelectable(GetTransform().Rotation() * glm::vec3(0, 1, 0)) : nullptr;
}

Selectable* Selectable::FindSelectableOnDown() {
    if (Nav.Mode == ENavigationMode::Explicit) return Nav.SelectOnDown.Get();
    return Nav.IncludesVertical() ? FindSelectable(GetTransform().Rotation() * glm::vec3(0, -1, 0)) : nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() {
    if (Nav.Mode == ENavigationMode::Explicit) return Nav.SelectOnLeft.Get();
    return Nav.IncludesHorizontal() ? FindSelectable(GetTransform().Rotation() * glm::vec3(-1, 0, 0)) : nullptr;
}

Selectable* Selectable::FindSelectableOnRight() {
    if (Nav.Mode == ENavigationMode::Explicit) return Nav.SelectOnRight.Get();
    return Nav.IncludesHorizontal() ? FindSelectable(GetTransform().Rotation() * glm::vec3(1, 0, 0)) : nullptr;
}

glm::vec3 Selectable::WorldPosition(const Transform& transform) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    return transform.TransformPoint(rect ? glm::vec3(rect->GetRect().Center(), 0.0f) : glm::vec3(0.0f));
}

glm::vec3 Selectable::GetPointOnRectEdge(const Transform& transform, glm::vec2 direction) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    if (!rect) return glm::vec3(0.0f);
    // Scales the direction until its larger component is 1, which puts the point on an edge: (0.6,
    // 0.8) becomes (0.75, 1), so in a 200 by 100 rectangle the point lies 75 right of and 50 above
    // the centre. A direction close to zero is left unscaled to avoid dividing by zero.
    if (direction.x * direction.x + direction.y * direction.y >= 1e-10f)
        direction /= std::max(std::abs(direction.x), std::abs(direction.y));
    const auto r = rect->GetRect();
    return glm::vec3(r.Center() + r.Size() * direction * 0.5f, 0.0f);
}

// Candidates ahead score by their distance along the direction over the squared distance, so
// a near object slightly off axis beats a far one straight ahead. With wrap-around, candidates
// behind score by how far back they are, and the furthest is taken when nothing lies ahead.
Selectable* Selectable::FindSelectable(glm::vec3 direction) {
    const float length = glm::length(direction);
    if (length <= 0.0f) return nullptr;
    direction /= length;
    const Transform& transform = GetTransform();
    // The edge point is computed in local space, so the direction has to be rotated back first;
    // TransformPoint then brings the point into world space, where the scoring takes place.
    const glm::vec3 localDirection = glm::inverse(transform.Rotation()) * direction;
    const glm::vec3 start = transform.TransformPoint(GetPointOnRectEdge(transform, glm::vec2(localDirection)));
    const bool wrap = Nav.WrapAround && (Nav.Mode == ENavigationMode::Vertical || Nav.Mode == ENavigationMode::Horizontal);
    const SceneManager* scenes = &GetGameObject().GetScene()->Manager();
    float bestScore = -FLT_MAX, furthestScore = -FLT_MAX;
    Selectable *best = nullptr, *furthest = nullptr;
    for (Selectable* candidate : UiRegistry::Selectables()) {
        if (candidate == this || &candidate->GetGameObject().GetScene()->Manager() != scenes) continue;
        if (!candidate->IsInteractable() || candidate->Nav.Mode == ENavigationMode::None) continue;
        const glm::vec3 toCandidate = WorldPosition(candidate->GetTransform()) - start;
        const float along = glm::dot(direction, toCandidate);
        const float squared = glm::dot(toCandidate, toCandidate);
        if (wrap && along < 0.0f) {
            // Grows with distance, unlike the score ahead: straight behind, 10 units give 1000 and
            // 20 units give 8000, so the far end wins.
            const float score = -along * squared;
            if (score > furthestScore) {
                furthestScore = score;
                furthest = candidate;
            }
            continue;
        }
        // Drops what lies behind or exactly sideways. It also drops a candidate centred on the
        // start point, whose squared distance of zero would be divided by below.
        if (along <= 0.0f) continue;
        // For example, 10 ahead and 5 aside scores 10/125 = 0.08, while 20 straight ahead scores
        // 20/400 = 0.05, so the nearer one wins. On a tie the earlier registered one stays.
        const float score = along / squared;
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    // Wrapping is a fallback: one candidate ahead, however low its score, beats everything behind.
    return wrap && !best ? furthest : best;
}

// Compares plain distances between centres, with no direction and no regard to this widget's own
// navigation mode; candidates pass the same filters as in FindSelectable.
Selectable* Selectable::FindSelectableClosest() {
    const glm::vec3 here = WorldPosition(GetTransform());
    const SceneManager* scenes = &GetGameObject().GetScene()->Manager();
    float bestDistance = FLT_MAX;
    Selectable* best = nullptr;
    for (Selectable* candidate : UiRegistry::Selectables()) {
        if (candidate == this || &candidate->GetGameObject().GetScene()->Manager() != scenes) continue;
        if (!candidate->IsInteractable() || candidate->Nav.Mode == ENavigationMode::None) continue;
        const float distance = glm::length(WorldPosition(candidate->GetTransform()) - here);
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

} // namespace engine::ui

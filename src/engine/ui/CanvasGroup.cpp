/*
 * Combines the fading and gating of nested groups into one GroupState. Combined gathers the
 * enabled groups from the object upwards, then lets ApplyTo fold them in from the outermost down.
 * Changes to interactability or parent handling are pushed to the selectables below.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/Selectable.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    // std::clamp would let NaN through, and it would then spread into each product of alphas.
    if (std::isnan(alpha)) throw std::invalid_argument("CanvasGroup alpha must be a number");
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    NotifySelectables();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (_ignoreParentGroups == ignore) return;
    _ignoreParentGroups = ignore;
    NotifySelectables();
}

void CanvasGroup::ApplyTo(GroupState& state) const {
    if (!Enabled()) return;
    // Starting afresh discards what the outer groups contributed, before this group's own values
    // apply.
    if (_ignoreParentGroups) state = GroupState{};
    state.Alpha *= _alpha;
    state.Interactable = state.Interactable && _interactable;
    state.BlocksRaycasts = state.BlocksRaycasts && _blocksRaycasts;
}

GroupState CanvasGroup::Combined(const GameObject& object) {
    // Collect from the object up to the first group that ignores its parents, then apply top-down.
    const CanvasGroup* chain[64];
    int count = 0;
    for (const GameObject* o = &object; o && count < 64; o = o->Parent()) {
        const UiNode* node = UiRegistry::Find(*o);
        if (!node || !node->Group || !node->Group->Enabled()) continue;
        chain[count++] = node->Group;
        if (node->Group->IgnoreParentGroups()) break;
    }
    GroupState state;
    // The chain was filled innermost first, so it is read backwards: alphas 0.5 outside and 0.4
    // inside give 0.2.
    for (int i = count - 1; i >= 0; --i) chain[i]->ApplyTo(state);
    return state;
}

void CanvasGroup::NotifySelectables() {
    for (Selectable* selectable : GetGameObject().GetComponentsInChildren<Selectable>()) selectable->OnCanvasGroupChanged();
}

} // namespace engine::ui

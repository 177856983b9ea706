#pragma once
#include "engine/ui/UiRegistry.h"

namespace engine::ui {

// What the canvas groups above an object (itself included) allow: alphas multiply, the
// interactable and blocks-raycasts flags AND, up to a group that ignores its parents.
struct GroupState {
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

// Fades and gates a whole subtree: Alpha multiplies the drawing of every graphic below, a
// non-interactable group disables the selectables below, and a group that does not block
// raycasts lets pointers pass through its graphics. A disabled group has no effect.
class CanvasGroup final : public UiBehaviour {
public:
    float Alpha() const { return _alpha; }
    // Clamped into [0, 1]; throws std::invalid_argument for NaN.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // The combined state of the enabled groups on `object` and its ancestors.
    static GroupState Combined(const GameObject& object);
    // `state` (of the parent) combined with this group, when it is enabled.
    void ApplyTo(GroupState& state) const;

    void OnEnable() override { NotifySelectables(); }
    void OnDisable() override { NotifySelectables(); }

protected:
    void Bind(UiNode& node, bool on) override { BindField(node.Group, this, on); }

private:
    void NotifySelectables();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine::ui

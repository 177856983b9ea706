/*
 * Arranges a group's active child rectangles in a row by writing their anchors, size and position.
 * ApplyAll gathers the active groups below a root canvas and applies the outer ones first. Apply
 * compares the group's inputs with the snapshot of its last layout and does nothing when they
 * match; otherwise it runs Layout and then Remember, in that order, so that the snapshot covers
 * the layout's own writes to the children.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {
namespace {

// What one child asks for along one axis. Preferred is never below Min, which the interpolation in
// Layout builds on.
struct Sizes {
    float Min = 0.0f;
    float Preferred = 0.0f;
    float Flexible = 0.0f;
};

// An object that is exactly a RectTransform is settled by the type comparison; the dynamic_cast
// serves derived types and gives null for other transforms.
RectTransform* AsRect(Transform& t) {
    if (typeid(t) == typeid(RectTransform)) return static_cast<RectTransform*>(&t);
    return dynamic_cast<RectTransform*>(&t);
}

// The child's size within a parent of `parentSize` (what RectTransform::GetRect computes, without
// walking up the hierarchy again for every child).
glm::vec2 SizeIn(const RectTransform& child, glm::vec2 parentSize) {
    return parentSize * (child.AnchorMax() - child.AnchorMin()) + child.SizeDelta();
}

// Axis 0 is the width, anything else the height. A negative or missing element value counts as
// zero, so a controlled child with a minimum of 50 and a preferred size of -1 gets 50 for both.
// Without control the current size is both minimum and preferred, yet a flexible share can still
// widen the child's slot.
Sizes AxisSizes(float current, const LayoutElement* element, int axis, bool control, bool expand) {
    Sizes s;
    if (control) {
        const float min = element ? (axis == 0 ? element->MinWidth : element->MinHeight) : -1.0f;
        const float preferred = element ? (axis == 0 ? element->PreferredWidth : element->PreferredHeight) : -1.0f;
        s.Min = std::max(min, 0.0f);
        s.Preferred = std::max(s.Min, preferred);
    } else {
        s.Min = s.Preferred = current;
    }
    const float flexible = element ? (axis == 0 ? element->FlexibleWidth : element->FlexibleHeight) : -1.0f;
    s.Flexible = std::max(flexible, 0.0f);
    if (expand) s.Flexible = std::max(s.Flexible, 1.0f);
    return s;
}

// The tolerance is absolute for small values and grows with large ones: 1000 and 1000.1 count as
// equal, since about 0.2 is allowed there.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-4f * std::max(1.0f, std::abs(a) + std::abs(b)); }
bool Near(glm::vec2 a, glm::vec2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

} // namespace

void HorizontalLayoutGroup::OnEnable() {
    // Drops the old snapshot, so the first Apply after enabling always lays out.
    _seenValid = false;
    auto& list = UiRegistry::LayoutGroups();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void HorizontalLayoutGroup::OnDisable() { std::erase(UiRegistry::LayoutGroups(), this); }

HorizontalLayoutGroup::Settings HorizontalLayoutGroup::CurrentSettings() const {
    return {Spacing, Padding, ChildAlignment, ChildControlWidth, ChildControlHeight, ChildForceExpandWidth,
            ChildForceExpandHeight, ReverseArrangement};
}

HorizontalLayoutGroup::SeenElement HorizontalLayoutGroup::Snapshot(const LayoutElement& e) {
    return {&e, e.Enabled(), e.IgnoreLayout,
            {e.MinWidth, e.MinHeight, e.PreferredWidth, e.PreferredHeight, e.FlexibleWidth, e.FlexibleHeight}};
}

bool HorizontalLayoutGroup::Unchanged(const RectTransform& self) const {
    if (!_seenValid || _seenElementChanges != UiRegistry::LayoutElementChanges() || !(_seenSettings == CurrentSettings()))
        return false;
    // The size is that of the resolved rectangle, so a resize caused by a parent is noticed too.
    // The pivot counts because Layout derives the children's top-left corner from it.
    if (self.GetRect().Size() != _seenSize || self.Pivot() != _seenPivot) return false;
    const GameObject& object = GetGameObject();
    // Must hold before the loop, which indexes the children by the snapshot's length. Comparing
    // index by index also catches a mere reordering.
    if (static_cast<size_t>(object.ChildCount()) != _seenChildren.size()) return false;
    for (size_t i = 0; i < _seenChildren.size(); ++i) {
        const GameObject& go = object.GetChild(static_cast<int>(i));
        const SeenChild& seen = _seenChildren[i];
        // The instance id tells a new child at a reused address apart.
        if (&go != seen.Object || go.InstanceId() != seen.Id || go.ActiveSelf() != seen.Active ||
            go.GetTransform().ChangeCount() != seen.Changes)
            return false;
    }
    // Elements still exist: one leaving would have changed the count checked above.
    for (const SeenElement& seen : _seenElements) {
        const SeenElement now = Snapshot(*seen.Element);
        if (now.Enabled != seen.Enabled || now.IgnoreLayout != seen.IgnoreLayout ||
            !std::equal(std::begin(now.Values), std::end(now.Values), std::begin(seen.Values)))
            return false;
    }
    return true;
}

void HorizontalLayoutGroup::Remember(const RectTransform& self) {
    _seenValid = true;
    _seenSettings = CurrentSettings();
    _seenSize = self.GetRect().Size();
    _seenPivot = self.Pivot();
    _seenElementChanges = UiRegistry::LayoutElementChanges();
    _seenChildren.clear();
    _seenElements.clear();
    const GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        const GameObject& go = object.GetChild(i);
        // Inactive children are recorded as well, so that switching one on triggers a new layout.
        _seenChildren.push_back({&go, go.InstanceId(), go.GetTransform().ChangeCount(), go.ActiveSelf()});
        if (const UiNode* node = UiRegistry::Find(go); node && node->Element) _seenElements.push_back(Snapshot(*node->Element));
    }
}

void HorizontalLayoutGroup::Apply() {
    RectTransform* self = AsRect(GetTransform());
    if (!self || Unchanged(*self)) return;
    Layout(*self);
    Remember(*self);
}

void HorizontalLayoutGroup::Layout(RectTransform& rectSelf) {
    RectTransform* self = &rectSelf;
    struct Child {
        RectTransform* Rect;
        glm::vec2 Size;
        Sizes Width, Height;
    };
    const glm::vec2 size = self->GetRect().Size();
    std::vector<Child> children;
    const GameObject& object = GetGameObject();
    for (int i = 0; i < object.ChildCount(); ++i) {
        GameObject& go = object.GetChild(i);
        if (!go.ActiveSelf()) continue;
        RectTransform* rect = AsRect(go.GetTransform());
        if (!rect) continue;
        const UiNode* node = UiRegistry::Find(go);
        // A disabled element is treated as absent, so its IgnoreLayout has no effect either. An
        // ignored child keeps its rectangle and takes up neither a slot nor spacing.
        const LayoutElement* element = node && node->Element && node->Element->Enabled() ? node->Element : nullptr;
        if (element && element->IgnoreLayout) continue;
        const glm::vec2 current = SizeIn(*rect, size);
        children.push_back({rect, current, AxisSizes(current.x, element, 0, ChildControlWidth, ChildForceExpandWidth),
                            AxisSizes(current.y, element, 1, ChildControlHeight, ChildForceExpandHeight)});
    }
    // Also keeps the unsigned `children.size() - 1` below from wrapping around.
    if (children.empty()) return;
    if (ReverseArrangement) std::reverse(children.begin(), children.end());

    const float innerWidth = size.x - Padding.Left - Padding.Right;
    const float innerHeight = size.y - Padding.Top - Padding.Bottom;
    const float gaps = Spacing * static_cast<float>(children.size() - 1);
    float totalMin = gaps, totalPreferred = gaps, totalFlexible = 0.0f;
    for (const Child& c : children) {
        totalMin += c.Width.Min;
        totalPreferred += c.Width.Preferred;
        totalFlexible += c.Width.Flexible;
    }
    // Between the minimum and the preferred total, widths interpolate; above it the spare room
    // goes to the flexible children.
    const float between = totalPreferred > totalMin ? std::clamp((innerWidth - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f) : 1.0f;
    const float spare = std::max(0.0f, innerWidth - totalPreferred);
    const float perFlexible = totalFlexible > 0.0f ? spare / totalFlexible : 0.0f;
    // The alignment's value is read as a row-by-row index into a 3 x 3 grid: 5 gives column 2 and
    // row 1, so alignX is 1 and alignY is 0.5.
    const int anchor = static_cast<int>(ChildAlignment);
    const float alignX = static_cast<float>(anchor % 3) * 0.5f;
    const float alignY = static_cast<float>(anchor / 3) * 0.5f;

    float used = gaps;
    std::vector<float> slots;
    slots.reserve(children.size());
    // Take two children with minimum 50, preferred 100 and flexible 1, and a spacing of 10. An
    // inner width of 160 lies halfway between the totals 110 and 210, so each slot is 75. An inner
    // width of 300 leaves 90 spare, so each slot is 100 + 45. Below 110 the slots stay at 50 and
    // the row overflows.
    for (const Child& c : children) {
        const float slot = c.Width.Min + (c.Width.Preferred - c.Width.Min) * between + c.Width.Flexible * perFlexible;
        slots.push_back(slot);
        used += slot;
    }
    // With flexible children the spare room is already inside the slots, so the row starts at the
    // padding. Otherwise the whole row is shifted: 100 units left over and an alignX of 0.5 start
    // it 50 further right. An overflowing row is not shifted and runs out to the right.
    float x = Padding.Left + (totalFlexible > 0.0f ? 0.0f : std::max(0.0f, innerWidth - used) * alignX);
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform& rect = *children[i].Rect;
        const Sizes& h = children[i].Height;
        const float slot = slots[i];
        // A child whose width is not controlled keeps it, and is aligned within its slot when a
        // flexible share made that wider.
        const float width = ChildControlWidth ? slot : children[i].Width.Preferred;
        float height = children[i].Size.y;
        // A flexible height fills the inner height, others are cut down to it, and neither goes
        // below the minimum: with minimum 40 and preferred 120, an inner height of 80 gives 80 and
        // one of 30 gives 40. The inner max keeps the upper bound of std::clamp from dropping
        // below its lower one, which would be undefined.
        if (ChildControlHeight)
            height = h.Flexible > 0.0f ? std::max(h.Min, innerHeight) : std::clamp(h.Preferred, h.Min, std::max(h.Min, innerHeight));
        const float left = x + (slot - width) * alignX;
        const float top = Padding.Top + (innerHeight - height) * alignY;

        // Setters are called only for values that differ, so a child already in place is not
        // touched. With both anchors on one point the parent's size drops out, and SizeDelta is
        // the child's full size.
        if (rect.AnchorMin() != glm::vec2(0.0f, 1.0f)) rect.SetAnchorMin({0.0f, 1.0f});
        if (rect.AnchorMax() != glm::vec2(0.0f, 1.0f)) rect.SetAnchorMax({0.0f, 1.0f});
        if (!Near(rect.SizeDelta(), {width, height})) rect.SetSizeDelta({width, height});
        const glm::vec2 pivot = rect.Pivot();
        // `left` and `top` run right and down from the corner, while the anchored y grows upwards
        // and refers to the pivot. A 100 x 40 child with a centred pivot at left 10 and top 5 gets
        // (60, -25).
        const glm::vec2 anchored(left + pivot.x * width, -top - (1.0f - pivot.y) * height);
        // The anchors sit at the top-left corner: the anchored position is the local position
        // less that corner (the RectTransform query would walk up the hierarchy again).
        const glm::vec2 corner(-self->Pivot().x * size.x, (1.0f - self->Pivot().y) * size.y);
        if (!Near(glm::vec2(rect.LocalPosition()) - corner, anchored)) rect.SetAnchoredPosition(anchored);
        x += slot + Spacing;
    }
}

void HorizontalLayoutGroup::ApplyAll(const Canvas& root) {
    const auto& all = UiRegistry::LayoutGroups();
    if (all.empty()) return;
    // Kept between frames so a frame allocates nothing (main thread only, like the registry).
    static std::vector<std::pair<int, HorizontalLayoutGroup*>> under;
    under.clear();
    for (HorizontalLayoutGroup* group : all) {
        if (!group->IsActiveAndEnabled() || !group->GetTransform().IsChildOf(root.GetTransform())) continue;
        int depth = 0;
        // Counts the objects from the group up to the top of the hierarchy, so a nested group gets
        // a larger depth than those around it.
        for (const GameObject* o = &group->GetGameObject(); o; o = o->Parent()) ++depth;
        under.emplace_back(depth, group);
    }
    // An outer group may resize an inner one, whose Layout then reads its new rectangle; the other
    // way round, the inner group would arrange its children for the old size. Groups of equal
    // depth keep their registration order.
    std::stable_sort(under.begin(), under.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, group] : under) group->Apply();
}

} // namespace engine::ui

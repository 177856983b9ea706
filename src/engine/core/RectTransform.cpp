/*
 * Resolves a UI rectangle from its parent's size, its anchors, pivot and size delta. The anchored
 * position is not stored but derived from the local position, so the layout setters go through
 * ChangeLayout to hold it steady. Each rect depends on its parent's, up to the first parent that
 * is not a RectTransform.
 */
#include "engine/core/RectTransform.h"

#include <utility>
#include <vector>

#include <glm/common.hpp>

namespace engine {
namespace {

// Anchored positions of the rect descendants, parents before children.
void SaveDescendants(const Transform& t, std::vector<std::pair<RectTransform*, glm::vec2>>& saved) {
    // The walk stops at a child that is not a RectTransform: rects below it see an empty parent
    // rect, whatever changes above.
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (auto* child = dynamic_cast<RectTransform*>(&t.GetChild(i))) {
            saved.emplace_back(child, child->AnchoredPosition());
            SaveDescendants(*child, saved);
        }
    }
}

} // namespace

template <class F>
void RectTransform::ChangeLayout(F&& change) {
    // Read before `change` runs, since anchored positions are computed from the old anchors and
    // parent sizes.
    const glm::vec2 own = AnchoredPosition();
    std::vector<std::pair<RectTransform*, glm::vec2>> saved;
    SaveDescendants(*this, saved);
    change();
    Changed();
    SetAnchoredPosition(own);
    for (auto& [child, anchored] : saved) child->SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    ChangeLayout([&] { _anchorMin = value; });
}
void RectTransform::SetAnchorMax(glm::vec2 value) {
    ChangeLayout([&] { _anchorMax = value; });
}
void RectTransform::SetPivot(glm::vec2 value) {
    ChangeLayout([&] { _pivot = value; });
}
void RectTransform::SetSizeDelta(glm::vec2 value) {
    ChangeLayout([&] { _sizeDelta = value; });
}

void RectTransform::SetSize(glm::vec2 size) {
    // With a parent 200 wide and anchors at 0.25 and 0.75 the span is 100, so a size of 150 stores
    // a delta of 50.
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

Rect RectTransform::ParentRect() const {
    if (auto* parent = dynamic_cast<const RectTransform*>(Parent())) return parent->GetRect();
    return {};
}

glm::vec2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    return parent.Min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

glm::vec2 RectTransform::AnchoredPosition() const { return glm::vec2(LocalPosition()) - AnchorReference(); }

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    const glm::vec2 local = value + AnchorReference();
    SetLocalPosition({local.x, local.y, LocalPosition().z});
}

void RectTransform::RefreshDerived() const {
    const glm::vec2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    _rect = Rect::FromMinSize(-_pivot * size, size);
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    const glm::vec2 lo = r.Min, hi = r.Max;
    return {TransformPoint({lo.x, lo.y, 0}), TransformPoint({lo.x, hi.y, 0}), TransformPoint({hi.x, hi.y, 0}),
            TransformPoint({hi.x, lo.y, 0})};
}

} // namespace engine

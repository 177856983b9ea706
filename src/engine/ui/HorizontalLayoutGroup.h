#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/ETextAnchor.h"
#include "engine/ui/UiRegistry.h"

namespace engine::ui {

class Canvas;
class LayoutElement;

struct RectOffset {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
    bool operator==(const RectOffset&) const = default;
};

// Lines up the active rect children of its object from left to right (right to left when
// reversed), inside the padding, Spacing apart. Laid-out children are anchored to the parent's
// top-left corner. Widths: with ChildControlWidth the layout sets them from the children's
// LayoutElement (minimum, preferred, flexible; a child without one prefers 0), otherwise they
// keep their own; ChildForceExpand
// shares the spare width out among the children (as a flexible width of at least 1). Heights
// likewise within the padded height. When nothing expands, ChildAlignment places the row in the
// spare room. Children with a LayoutElement that ignores layout keep their place.
// Applied by the root canvas's UpdateLayout, parents before children, or at once by Apply.
// Apply does nothing when nothing it reads changed since it last ran: its settings, its size
// and pivot, its children (which, their order, active flags and transforms) and their layout
// elements.
class HorizontalLayoutGroup final : public UiBehaviour {
public:
    float Spacing = 0.0f;
    RectOffset Padding;
    ETextAnchor ChildAlignment = ETextAnchor::UpperLeft;
    bool ChildControlWidth = false;
    bool ChildControlHeight = false;
    bool ChildForceExpandWidth = false;
    bool ChildForceExpandHeight = false;
    bool ReverseArrangement = false;

    void Apply();
    // Every enabled group under `root`, outermost first.
    static void ApplyAll(const Canvas& root);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void Bind(UiNode& node, bool on) override { BindField(node.Layout, this, on); }

private:
    struct Settings {
        float Spacing;
        RectOffset Padding;
        ETextAnchor ChildAlignment;
        bool ChildControlWidth, ChildControlHeight, ChildForceExpandWidth, ChildForceExpandHeight, ReverseArrangement;
        bool operator==(const Settings&) const = default;
    };
    struct SeenChild {
        const GameObject* Object;
        int Id;
        std::uint32_t Changes;
        bool Active;
    };
    struct SeenElement {
        const LayoutElement* Element;
        bool Enabled, IgnoreLayout;
        float Values[6];
    };
    Settings CurrentSettings() const;
    static SeenElement Snapshot(const LayoutElement& element);
    bool Unchanged(const RectTransform& self) const;
    void Remember(const RectTransform& self);
    void Layout(RectTransform& self);

    bool _seenValid = false;
    Settings _seenSettings{};
    glm::vec2 _seenSize{0.0f}, _seenPivot{0.0f};
    std::uint64_t _seenElementChanges = 0;
    std::vector<SeenChild> _seenChildren;
    std::vector<SeenElement> _seenElements;
};

} // namespace engine::ui

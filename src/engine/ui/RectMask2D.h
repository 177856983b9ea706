#pragma once
#include "engine/ui/UiRegistry.h"

namespace engine::ui {

// Clips the drawing and the hit testing of everything below it to its rectangle (the viewport of
// a scroll area). Clips nest; rotation is not taken into account (the bounding box clips).
class RectMask2D final : public UiBehaviour {
protected:
    void Bind(UiNode& node, bool on) override { BindField(node.Mask, this, on); }
};

} // namespace engine::ui

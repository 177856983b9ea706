#pragma once
#include "engine/ui/UiRegistry.h"

namespace engine::ui {

// Sizes a layout group gives this object when it controls its children's sizes. A negative
// value is unset: no minimum, the current size as preferred size, no flexible share.
class LayoutElement final : public UiBehaviour {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1.0f;
    float MinHeight = -1.0f;
    float PreferredWidth = -1.0f;
    float PreferredHeight = -1.0f;
    float FlexibleWidth = -1.0f;
    float FlexibleHeight = -1.0f;

protected:
    void Bind(UiNode& node, bool on) override {
        BindField(node.Element, this, on);
        ++UiRegistry::LayoutElementChanges();
    }
};

} // namespace engine::ui

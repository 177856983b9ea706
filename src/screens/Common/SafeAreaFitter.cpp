/*
 * Sets the object's anchors to the safe area's fractions of the viewport and gives the bled
 * children anchors that undo this. Fit runs on injection, on Awake and on each Update, so changed
 * insets are picked up without a signal.
 */
#include "screens/Common/SafeAreaFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"

namespace Screens::Common {

void SafeAreaFitter::InjectFrom(engine::di::Container& container) {
    if (auto* app = container.TryResolve<engine::Application>()) _input = &app->GetInput();
    Fit();
}

void SafeAreaFitter::Fit() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!rect) return;
    // The whole screen, kept when no input was injected.
    glm::vec2 low(0.0f), high(1.0f);
    if (_input) {
        low = _input->SafeArea().MinFraction(_input->ViewportSize());
        high = _input->SafeArea().MaxFraction(_input->ViewportSize());
    }
    if (rect->AnchorMin() != low) rect->SetAnchorMin(low);
    if (rect->AnchorMax() != high) rect->SetAnchorMax(high);
    // A bled child's anchors reach from the safe rectangle out to the screen's edges.
    const glm::vec2 span = high - low;
    for (engine::GameObject* child : Bleed) {
        auto* childRect = child ? dynamic_cast<engine::RectTransform*>(&child->GetTransform()) : nullptr;
        if (!childRect) continue;
        // Maps the screen's 0 and 1 into fractions of the safe rectangle: with low 0.1 and high
        // 0.9 the span is 0.8, so min is -0.125 and max is 1.125.
        const glm::vec2 min = -low / span, max = (glm::vec2(1.0f) - low) / span;
        if (childRect->AnchorMin() != min) childRect->SetAnchorMin(min);
        if (childRect->AnchorMax() != max) childRect->SetAnchorMax(max);
    }
}

} // namespace Screens::Common

#pragma once
#include <glm/vec2.hpp>

#include "engine/ui/UiRegistry.h"

namespace engine::ui {

enum class EScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class EScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets the scale of the root canvas on its object: canvas units per screen pixel. Scaling with
// the screen size keeps a layout made for the reference resolution: matching the width (0), the
// height (1) or a blend of both (on a logarithmic scale, so halving one and doubling the other
// cancel out); Expand keeps all of the reference area visible, Shrink fills the screen with it.
class CanvasScaler final : public UiBehaviour {
public:
    EScaleMode ScaleMode = EScaleMode::ScaleWithScreenSize;
    // Used with ConstantPixelSize.
    float ScaleFactor = 1.0f;
    EScreenMatchMode MatchMode = EScreenMatchMode::MatchWidthOrHeight;

    glm::vec2 ReferenceResolution() const { return _reference; }
    // Throws std::invalid_argument unless both sides are positive.
    void SetReferenceResolution(glm::vec2 resolution);
    float MatchWidthOrHeight() const { return _match; }
    // Clamped into [0, 1]; throws std::invalid_argument for NaN.
    void SetMatchWidthOrHeight(float match);

    // The scale factor for a screen (or camera viewport) of `pixels`; a side below one pixel
    // counts as one pixel.
    float ScaleFactorFor(glm::vec2 pixels) const;

protected:
    void Bind(UiNode& node, bool on) override { BindField(node.Scaler, this, on); }

private:
    glm::vec2 _reference{1080.0f, 1920.0f};
    float _match = 0.0f;
};

} // namespace engine::ui

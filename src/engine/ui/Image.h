#pragma once
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class EImageType { Simple, Filled };
enum class ESpriteShape { Plain, RoundedRect };

// A coloured rectangle, optionally textured (Sprite, borrowed: it must outlive the image) or with
// rounded corners, shown whole or filled part way (a progress bar, a radial timer).
class Image final : public Graphic {
public:
    const Texture* Sprite = nullptr;
    Rect Uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    ESpriteShape Shape = ESpriteShape::Plain;
    float CornerRadius = 16.0f; // canvas units
    EImageType Type = EImageType::Simple;
    EFillMethod FillMethod = EFillMethod::Horizontal;
    // 0: from the left, bottom (or for radial fills the top); 1: from the right or top.
    int FillOrigin = 0;
    bool FillClockwise = true;

    float FillAmount() const { return _fillAmount; }
    // Clamped into [0, 1]; throws std::invalid_argument for NaN.
    void SetFillAmount(float amount);

    void Populate(UiDrawList& list, const GraphicDraw& draw) override;

private:
    float _fillAmount = 1.0f;
};

} // namespace engine::ui

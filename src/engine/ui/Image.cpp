/*
 * Turns an image's settings into at most one draw-list command per Populate call: a filled image,
 * a rounded rectangle, a textured rectangle or a plain one, tested in that order.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) throw std::invalid_argument("Image fill amount must be a number");
    _fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::Populate(UiDrawList& list, const GraphicDraw& draw) {
    engine::Color color = DisplayedColor();
    color.a *= draw.Alpha;
    if (color.a <= 0.0f || draw.Screen.Size().x <= 0.0f || draw.Screen.Size().y <= 0.0f) return;
    if (Type == EImageType::Filled) {
        if (_fillAmount <= 0.0f) return;
        list.AddFilledImage(draw.Screen, Sprite, color,
                            ImageFill{.Method = FillMethod, .Amount = _fillAmount, .Origin = FillOrigin, .Clockwise = FillClockwise}, Uv);
        return;
    }
    if (Shape == ESpriteShape::RoundedRect && !Sprite) {
        // Capped at half the shorter side so the corners cannot overlap: a radius of 16 at 2
        // pixels per unit asks for 32, but a 100 by 40 rectangle gets 20.
        const float radius = std::min(CornerRadius * draw.PixelsPerUnit, 0.5f * std::min(draw.Screen.Size().x, draw.Screen.Size().y));
        list.AddRoundedRect(draw.Screen, radius, color);
        return;
    }
    if (Sprite) list.AddImage(draw.Screen, Sprite, color, Uv);
    else list.AddRect(draw.Screen, color);
}

} // namespace engine::ui

#pragma once
#include "engine/render/Batch.h"
#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"

#include <vector>

namespace engine {

enum class EFillMethod { Horizontal, Vertical, Radial360 };

// How much of an image shows: Amount 0..1 of it, growing from the left or bottom (Origin 0) or
// from the right or top (Origin 1); a radial fill starts at the top and runs clockwise unless
// told otherwise.
struct ImageFill {
    EFillMethod Method = EFillMethod::Horizontal;
    float Amount = 1.0f;
    int Origin = 0;
    bool Clockwise = true;
};

// What a UI canvas draws in one frame, in framebuffer pixels (origin bottom-left), in the order
// added: later shapes cover earlier ones. Clip rectangles nest (each is cut by the one outside
// it). Textures and fonts are borrowed until the list is drawn.
class UiDrawList {
public:
    void Clear();

    void AddRect(const Rect& rect, const Color& color);
    void AddRoundedRect(const Rect& rect, float radius, const Color& color, int segments = 6);
    // `texture` null draws a plain colour; `uv` picks the part of the texture to show.
    void AddImage(const Rect& rect, const Texture* texture, const Color& color, const Rect& uv = {{0, 0}, {1, 1}});
    void AddFilledImage(const Rect& rect, const Texture* texture, const Color& color, const ImageFill& fill,
                        const Rect& uv = {{0, 0}, {1, 1}});
    // Text laid out in a box whose bottom-left corner is `origin`; `alpha` multiplies its colours.
    void AddText(const Font& font, const TextLayoutResult& text, glm::vec2 origin, float alpha = 1.0f);

    void PushClip(const Rect& rect);
    void PopClip();

    const Batch& GetBatch() const { return _batch; }

private:
    void Use(const Texture* texture) { _batch.SetState(texture, EBlend::Alpha, CurrentClip()); }
    std::optional<Rect> CurrentClip() const;

    Batch _batch;
    std::vector<Rect> _clips;
};

} // namespace engine

/*
 * Collects UI shapes as coloured triangles at z = 0 in one batch. The Add methods skip input that
 * would show nothing, set texture, blending and current clip through Use, then append vertices; a
 * clip therefore has to be pushed before the shapes it cuts. Plain rectangles and linear fills end
 * up in AddImage, while rounded rectangles and partial radial fills build triangle fans around a
 * hub vertex.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

// Finds how far `p` lies across the rect and takes the same fraction of the uv range. A side
// without length uses the low uv edge, which avoids dividing by zero.
glm::vec2 UvAt(const Rect& rect, const Rect& uv, glm::vec2 p) {
    const glm::vec2 size = rect.Size();
    const glm::vec2 t((size.x > 0.0f ? (p.x - rect.Min.x) / size.x : 0.0f), (size.y > 0.0f ? (p.y - rect.Min.y) / size.y : 0.0f));
    return glm::mix(uv.Min, uv.Max, t);
}

// The point where a ray from the centre at `angle` (radians, 0 = up, clockwise) leaves the rect.
glm::vec2 BoundaryPoint(const Rect& rect, float angle) {
    const glm::vec2 centre = (rect.Min + rect.Max) * 0.5f;
    const glm::vec2 half = rect.Size() * 0.5f;
    const glm::vec2 dir(std::sin(angle), std::cos(angle));
    // The ray meets a vertical side after half.x / |dir.x| and a horizontal one after half.y /
    // |dir.y|; the nearer is where it leaves. An axis it hardly moves along is skipped to avoid a
    // near-zero divisor. For a 40 by 20 rect and a quarter turn, t is 20.
    float t = std::numeric_limits<float>::max();
    if (std::abs(dir.x) > 1e-6f) t = std::min(t, half.x / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-6f) t = std::min(t, half.y / std::abs(dir.y));
    return centre + dir * t;
}

} // namespace

void UiDrawList::Clear() {
    _batch.Clear();
    _clips.clear();
}

std::optional<Rect> UiDrawList::CurrentClip() const {
    if (_clips.empty()) return std::nullopt;
    return _clips.back();
}

void UiDrawList::PushClip(const Rect& rect) {
    // Stores the clip already cut by the outer ones, so the top entry alone is the effective clip
    // and popping restores the previous one.
    _clips.push_back(_clips.empty() ? rect : _clips.back().Intersect(rect));
}

void UiDrawList::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

void UiDrawList::AddRect(const Rect& rect, const Color& color) { AddImage(rect, nullptr, color); }

void UiDrawList::AddImage(const Rect& rect, const Texture* texture, const Color& color, const Rect& uv) {
    if (color.a <= 0.0f || rect.Size().x <= 0.0f || rect.Size().y <= 0.0f) return;
    Use(texture);
    const glm::vec3 corners[4] = {{rect.Min, 0.0f}, {rect.Max.x, rect.Min.y, 0.0f}, {rect.Max, 0.0f}, {rect.Min.x, rect.Max.y, 0.0f}};
    _batch.AddQuad(corners, uv.Min, uv.Max, PackColor(color));
}

void UiDrawList::AddRoundedRect(const Rect& rect, float radius, const Color& color, int segments) {
    const glm::vec2 size = rect.Size();
    if (color.a <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
    // A radius over half the shorter side would make the corners overlap: 30 on a 100 by 40 rect
    // becomes 20, which gives round ends.
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    // A radius below half a pixel is drawn as a plain quad.
    if (radius < 0.5f || segments < 1) return AddRect(rect, color);
    Use(nullptr);
    const uint32_t packed = PackColor(color);
    const glm::vec2 centre = (rect.Min + rect.Max) * 0.5f;
    // The shape is convex, so a fan from its centre covers it without overlap.
    const uint32_t hub = _batch.AddVertex({centre, 0.0f}, {0.5f, 0.5f}, packed);
    // Corner centres counter-clockwise from the top-right; each contributes a quarter arc.
    const glm::vec2 corners[4] = {{rect.Max.x - radius, rect.Max.y - radius}, {rect.Min.x + radius, rect.Max.y - radius},
                                  {rect.Min.x + radius, rect.Min.y + radius}, {rect.Max.x - radius, rect.Min.y + radius}};
    const uint32_t first = static_cast<uint32_t>(_batch.Vertices.size());
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= segments; ++s) {
            // `c` selects the quarter turn and `s` the step in it: c = 1, s = 3 of 6 segments is
            // 135 degrees. Both ends of an arc are included, so the straight sides join exact
            // corner ends; 6 segments give 28 rim vertices.
            const float a = glm::half_pi<float>() * (static_cast<float>(c) + static_cast<float>(s) / static_cast<float>(segments));
            _batch.AddVertex({corners[c] + glm::vec2(std::cos(a), std::sin(a)) * radius, 0.0f}, {0.5f, 0.5f}, packed);
        }
    const uint32_t count = static_cast<uint32_t>(_batch.Vertices.size()) - first;
    // The modulo joins the last rim vertex to the first and closes the outline.
    for (uint32_t k = 0; k < count; ++k) _batch.AddTriangle(hub, first + k, first + (k + 1) % count);
}

void UiDrawList::AddFilledImage(const Rect& rect, const Texture* texture, const Color& color, const ImageFill& fill,
                                const Rect& uv) {
    const float amount = std::clamp(fill.Amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fill.Method != EFillMethod::Radial360) {
        Rect part = rect;
        const int axis = fill.Method == EFillMethod::Horizontal ? 0 : 1;
        // A quarter of a 200 wide rect is 50, measured from the side Origin names. The uv range is
        // cut by the same fraction, so the image is cropped and not squeezed.
        const float length = rect.Size()[axis] * amount;
        if (fill.Origin == 0) part.Max[axis] = rect.Min[axis] + length;
        else part.Min[axis] = rect.Max[axis] - length;
        return AddImage(part, texture, color, {UvAt(rect, uv, part.Min), UvAt(rect, uv, part.Max)});
    }
    if (amount >= 1.0f) return AddImage(rect, texture, color, uv);
    if (color.a <= 0.0f) return;
    Use(texture);
    // A fan from the centre along the rect's edge, through each corner the sweep passes.
    const uint32_t packed = PackColor(color);
    const glm::vec2 centre = (rect.Min + rect.Max) * 0.5f;
    const uint32_t hub = _batch.AddVertex({centre, 0.0f}, UvAt(rect, uv, centre), packed);
    const float sweep = glm::two_pi<float>() * amount;
    const float sign = fill.Clockwise ? 1.0f : -1.0f;
    const glm::vec2 half = rect.Size() * 0.5f;
    // For a square this is 45 degrees, which puts the corners at 45, 135, 225 and 315. Half an
    // image then uses the angles 0, 45, 135 and 180: three triangles. Without the corner angles
    // the fan would cut straight across the corners.
    const float cornerAngle = std::atan2(half.x, half.y); // angle of the top-right corner from up
    std::vector<float> angles{0.0f};
    const float cornerAngles[4] = {cornerAngle, glm::pi<float>() - cornerAngle, glm::pi<float>() + cornerAngle,
                                   glm::two_pi<float>() - cornerAngle};
    for (int k = 0; k < 4; ++k) {
        // The corners lie at the same sweep angles either way round (the rect is symmetric).
        if (cornerAngles[k] < sweep) angles.push_back(cornerAngles[k]);
    }
    angles.push_back(sweep);
    uint32_t previous = 0;
    for (size_t k = 0; k < angles.size(); ++k) {
        // Counter-clockwise fills use the same angles mirrored about the vertical.
        const glm::vec2 p = BoundaryPoint(rect, angles[k] * sign);
        const uint32_t v = _batch.AddVertex({p, 0.0f}, UvAt(rect, uv, p), packed);
        if (k > 0) _batch.AddTriangle(hub, previous, v);
        previous = v;
    }
}

void UiDrawList::AddText(const Font& font, const TextLayoutResult& text, glm::vec2 origin, float alpha) {
    if (text.Glyphs.empty() || alpha <= 0.0f) return;
    Use(&font.Atlas());
    for (const auto& g : text.Glyphs) {
        Color c = g.Color;
        // Fades a copy of the colour, so one layout can be drawn again with another alpha.
        c.a *= alpha;
        const glm::vec2 a = origin + g.Min, b = origin + g.Max;
        const glm::vec3 corners[4] = {{a, 0.0f}, {b.x, a.y, 0.0f}, {b, 0.0f}, {a.x, b.y, 0.0f}};
        _batch.AddQuad(corners, g.UvMin, g.UvMax, PackColor(c));
    }
}

} // namespace engine

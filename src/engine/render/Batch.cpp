/*
 * Gathers geometry into shared vertex and index arrays, cut into commands by draw state. SetState
 * opens a command at the current end of Indices and AddTriangle lengthens the last one, so state
 * must be set before the triangles it covers.
 */
#include "engine/render/Batch.h"

#include <algorithm>
#include <glm/common.hpp>

namespace engine {

uint32_t PackColor(const glm::vec4& color) {
    // The cast truncates, so adding 0.5 rounds to nearest: 0.5 becomes 128. Clamping first keeps
    // each channel within its byte.
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
           static_cast<uint32_t>(c.a) << 24;
}

void Batch::Clear() {
    Vertices.clear();
    Indices.clear();
    Commands.clear();
}

static bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->Min == b->Min && a->Max == b->Max);
}

void Batch::SetState(const Texture* texture, EBlend blend, const std::optional<Rect>& clip) {
    if (!Commands.empty()) {
        auto& last = Commands.back();
        if (last.Texture == texture && last.Blend == blend && SameClip(last.Clip, clip)) return;
        // A command without triangles is reused, so repeated state changes leave no empty draws
        // between filled ones.
        if (last.IndexCount == 0) {
            last = {texture, blend, clip, static_cast<uint32_t>(Indices.size()), 0};
            return;
        }
    }
    Commands.push_back({texture, blend, clip, static_cast<uint32_t>(Indices.size()), 0});
}

uint32_t Batch::AddVertex(glm::vec3 position, glm::vec2 uv, uint32_t color) {
    Vertices.push_back({position, uv, color});
    return static_cast<uint32_t>(Vertices.size() - 1);
}

void Batch::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    if (Commands.empty()) SetState(nullptr, EBlend::Alpha, std::nullopt);
    Indices.insert(Indices.end(), {a, b, c});
    Commands.back().IndexCount += 3;
}

void Batch::AddQuad(const glm::vec3 corners[4], glm::vec2 uvMin, glm::vec2 uvMax, uint32_t color) {
    const uint32_t a = AddVertex(corners[0], uvMin, color);
    AddVertex(corners[1], {uvMax.x, uvMin.y}, color);
    AddVertex(corners[2], uvMax, color);
    AddVertex(corners[3], {uvMin.x, uvMax.y}, color);
    // Both triangles share the diagonal from a to a + 2, so four vertices serve six indices.
    AddTriangle(a, a + 1, a + 2);
    AddTriangle(a, a + 2, a + 3);
}

} // namespace engine

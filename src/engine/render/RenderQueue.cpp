/*
 * Sorts one camera's draws and hands them to a backend. AddMesh files each draw by its material,
 * and Submit reorders both mesh lists in place. Submit leaves the lists filled, so Clear has to
 * run before the next camera's draws are added.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

void RenderQueue::Clear() {
    _opaque.clear();
    _transparent.clear();
    _outlines.clear();
    _world.Clear();
}

void RenderQueue::AddMesh(const MeshDraw& draw) {
    if (!draw.Mesh || !draw.Material) throw std::invalid_argument("mesh draw without mesh or material");
    (draw.Material->Transparent ? _transparent : _opaque).push_back(draw);
}

void RenderQueue::Submit(IRenderBackend& backend, const RenderView& view, const LightParams& light) {
    const glm::vec3 eye = view.CameraPosition;
    auto distance = [&](const MeshDraw& d) {
        // The translation column is the mesh's origin, so a large mesh ranks by that point and not
        // by its nearest surface. Squared distances order the same as real ones.
        const glm::vec3 p(d.Model[3]);
        return glm::dot(p - eye, p - eye);
    };
    // Opaque nearest first, so hidden surfaces fail the depth test before shading (what costs
    // most on a software renderer), background surfaces after them; panels drawn without the
    // depth test before all of them, farthest first; transparent farthest first, for correct
    // blending.
    std::stable_sort(_opaque.begin(), _opaque.end(), [&](const MeshDraw& a, const MeshDraw& b) { return distance(a) < distance(b); });
    // Distances 1 and 3 with the depth test and 2 and 4 without become 2, 4, 1, 3 here, and 4, 2,
    // 1, 3 after the reverse.
    const auto tested = std::stable_partition(_opaque.begin(), _opaque.end(), [](const MeshDraw& d) { return !d.Material->DepthTest; });
    std::reverse(_opaque.begin(), tested);
    // Only the depth-tested range is split, so a background material without the depth test stays
    // among the panels.
    std::stable_partition(tested, _opaque.end(), [](const MeshDraw& d) { return !d.Material->Background; });
    std::stable_sort(_transparent.begin(), _transparent.end(),
                     [&](const MeshDraw& a, const MeshDraw& b) { return distance(a) > distance(b); });
    backend.DrawMeshes(view, light, _opaque);
    backend.DrawOutlines(view, _outlines);
    backend.DrawMeshes(view, light, _transparent);
    backend.DrawBatch(view.Projection * view.View, view.Viewport, _world, EDepthTest::TestOnly);
}

void AppendWorldText(Batch& batch, const Font& font, const TextLayoutResult& text, const glm::mat4& model,
                     float unitsPerPixel) {
    if (text.Glyphs.empty()) return;
    batch.SetState(&font.Atlas(), EBlend::Alpha, std::nullopt);
    for (const auto& g : text.Glyphs) {
        const glm::vec2 a = g.Min * unitsPerPixel, b = g.Max * unitsPerPixel;
        // The corners run round the glyph in the same order as the particle quads.
        const glm::vec3 corners[4] = {glm::vec3(model * glm::vec4(a.x, a.y, 0.0f, 1.0f)),
                                      glm::vec3(model * glm::vec4(b.x, a.y, 0.0f, 1.0f)),
                                      glm::vec3(model * glm::vec4(b.x, b.y, 0.0f, 1.0f)),
                                      glm::vec3(model * glm::vec4(a.x, b.y, 0.0f, 1.0f))};
        batch.AddQuad(corners, g.UvMin, g.UvMax, PackColor(g.Color));
    }
}

} // namespace engine

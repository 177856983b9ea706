/*
 * Keeps per-frame totals in place of drawing: BeginFrame resets them and the other calls add to
 * them. Lists are checked and counted item by item, so a throw leaves the items before the bad one
 * counted.
 */
#include "engine/render/NullRenderBackend.h"

#include <stdexcept>

namespace engine {

void NullRenderBackend::BeginFrame(glm::ivec2) {
    _stats = {};
    // The running frame number lives outside _stats so that it survives the reset above.
    _stats.Frames = ++_frames;
}

void NullRenderBackend::Clear(const glm::ivec4&, EClearFlags, const Color&) { ++_stats.Clears; }

// The same checks the GL backend makes, so headless runs catch a bad draw too.
void NullRenderBackend::DrawMeshes(const RenderView&, const LightParams&, std::span<const MeshDraw> draws) {
    for (const auto& draw : draws) {
        if (!draw.Mesh || !draw.Material) throw std::invalid_argument("mesh draw without mesh or material");
        _stats.MeshTriangles += static_cast<int>(draw.Mesh->GetSubMesh(draw.SubMesh).IndexCount / 3);
        ++_stats.MeshDraws;
    }
}

void NullRenderBackend::DrawOutlines(const RenderView&, std::span<const OutlineDraw> outlines) {
    for (const auto& outline : outlines) {
        if (!outline.Mesh) throw std::invalid_argument("outline draw without mesh");
        ++_stats.OutlineDraws;
    }
}

void NullRenderBackend::DrawBatch(const glm::mat4&, const glm::ivec4&, const Batch& batch, EDepthTest) {
    for (const auto& command : batch.Commands) {
        // A command may end exactly at the end of the list: start 6 with count 6 passes for 12
        // indices.
        if (static_cast<size_t>(command.IndexStart) + command.IndexCount > batch.Indices.size())
            throw std::invalid_argument("batch command outside the index list");
        ++_stats.BatchCommands;
        _stats.BatchTriangles += static_cast<int>(command.IndexCount / 3);
    }
}

} // namespace engine

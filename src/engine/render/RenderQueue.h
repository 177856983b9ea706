#pragma once
#include "engine/render/IRenderBackend.h"
#include "engine/render/TextLayout.h"

#include <vector>

namespace engine {

// What one camera draws this frame, gathered before it is handed to the backend: opaque meshes
// (drawn first, nearest first, background materials last), outlines, transparent meshes (farthest first), then the world batch (particles,
// world-space text) depth-tested without depth writes.
class RenderQueue {
public:
    void Clear();
    void AddMesh(const MeshDraw& draw);
    void AddOutline(const OutlineDraw& outline) { _outlines.push_back(outline); }
    Batch& WorldBatch() { return _world; }

    void Submit(IRenderBackend& backend, const RenderView& view, const LightParams& light);

    size_t OpaqueCount() const { return _opaque.size(); }
    size_t TransparentCount() const { return _transparent.size(); }

private:
    std::vector<MeshDraw> _opaque;
    std::vector<MeshDraw> _transparent;
    std::vector<OutlineDraw> _outlines;
    Batch _world;
};

// Adds laid-out text as quads in the plane z = 0 of `model`, one base pixel of the text being
// `unitsPerPixel` world units; the text reads from a camera looking along the model's +Z.
void AppendWorldText(Batch& batch, const Font& font, const TextLayoutResult& text, const glm::mat4& model,
                     float unitsPerPixel);

} // namespace engine

/*
 * Declares a backend whose whole state is one record of totals and a frame counter, which
 * BeginFrame carries into each fresh record.
 */
#pragma once
#include "engine/render/IRenderBackend.h"

namespace engine {

// The headless renderer: checks and counts what it is asked to draw and draws nothing.
class NullRenderBackend final : public IRenderBackend {
public:
    std::string_view Name() const override { return "null"; }
    void BeginFrame(glm::ivec2 drawableSize) override;
    void Clear(const glm::ivec4& viewport, EClearFlags flags, const Color& color) override;
    void DrawMeshes(const RenderView& view, const LightParams& light, std::span<const MeshDraw> draws) override;
    void DrawOutlines(const RenderView& view, std::span<const OutlineDraw> outlines) override;
    void DrawBatch(const glm::mat4& viewProjection, const glm::ivec4& viewport, const Batch& batch,
                   EDepthTest depth) override;
    void EndFrame() override {}
    // Answers false and leaves the image untouched.
    bool ReadPixels(Image&) override { return false; }
    // Refers to the live totals, so copy them to keep them past the next BeginFrame.
    const RenderStats& Stats() const override { return _stats; }

private:
    RenderStats _stats;
    int _frames = 0;
};

} // namespace engine

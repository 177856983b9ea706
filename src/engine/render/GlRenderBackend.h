#pragma once
#include "engine/render/GlShaders.h"
#include "engine/render/IRenderBackend.h"

#include <memory>

namespace engine {

// OpenGL 3.3 core / OpenGL ES 3.0 renderer. Needs a current context when constructed and for
// every call; throws std::runtime_error with the driver's log when a shader does not build.
class GlRenderBackend final : public IRenderBackend {
public:
    explicit GlRenderBackend(EGlDialect dialect = EGlDialect::Desktop33);
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    std::string_view Name() const override { return "opengl"; }
    void BeginFrame(glm::ivec2 drawableSize) override;
    void Clear(const glm::ivec4& viewport, EClearFlags flags, const Color& color) override;
    void DrawMeshes(const RenderView& view, const LightParams& light, std::span<const MeshDraw> draws) override;
    void DrawOutlines(const RenderView& view, std::span<const OutlineDraw> outlines) override;
    void DrawBatch(const glm::mat4& viewProjection, const glm::ivec4& viewport, const Batch& batch,
                   EDepthTest depth) override;
    void EndFrame() override;
    bool ReadPixels(Image& out) override;
    glm::ivec2 PixelsSize() const override;
    bool ReadPixelRows(int top, int rows, Image& out) override;
    const RenderStats& Stats() const override { return _stats; }

private:
    struct State;
    std::unique_ptr<State> _state;
    RenderStats _stats;
};

} // namespace engine

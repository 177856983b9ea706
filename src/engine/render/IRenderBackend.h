#pragma once
#include "engine/render/Batch.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <glm/mat4x4.hpp>
#include <span>
#include <string_view>

namespace engine {

enum class EClearFlags { Color, DepthOnly, Nothing };

// One camera's view of the world for a pass.
struct RenderView {
    glm::mat4 View{1.0f};
    glm::mat4 Projection{1.0f};
    glm::vec3 CameraPosition{0.0f};
    glm::ivec4 Viewport{0, 0, 1, 1}; // x, y, width, height in framebuffer pixels
};

// The one directional light and the ambient term.
struct LightParams {
    glm::vec3 Direction{0.3f, -1.0f, 0.5f}; // where the light travels
    glm::vec3 Color{1.0f};
    float Intensity = 1.0f;
    glm::vec3 Ambient{0.35f};
};

struct MeshDraw {
    const engine::Mesh* Mesh = nullptr;
    int SubMesh = 0;
    const engine::Material* Material = nullptr;
    glm::mat4 Model{1.0f};
};

// A silhouette drawn around a mesh, `Width` pixels wide.
struct OutlineDraw {
    const engine::Mesh* Mesh = nullptr;
    glm::mat4 Model{1.0f};
    float Width = 2.0f;
    engine::Color Color = Colors::White;
};

enum class EDepthTest { Off, TestOnly };

struct RenderStats {
    int Frames = 0;
    int Clears = 0;
    int MeshDraws = 0;
    int MeshTriangles = 0; // sent, facing the camera or not
    int OutlineDraws = 0;
    int BatchCommands = 0;
    int BatchTriangles = 0;
};

// Draws what a frame needs. Meshes and textures are borrowed for the call; the backend keeps
// GPU copies keyed by their ids and drops copies unused for a while. Stats count since
// BeginFrame. Two implementations: GlRenderBackend and NullRenderBackend (draws nothing).
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;

    virtual std::string_view Name() const = 0;
    virtual void BeginFrame(glm::ivec2 drawableSize) = 0;
    virtual void Clear(const glm::ivec4& viewport, EClearFlags flags, const Color& color) = 0;
    // Opaque materials are drawn with depth writes, transparent ones blended without; the caller
    // orders them.
    virtual void DrawMeshes(const RenderView& view, const LightParams& light, std::span<const MeshDraw> draws) = 0;
    virtual void DrawOutlines(const RenderView& view, std::span<const OutlineDraw> outlines) = 0;
    virtual void DrawBatch(const glm::mat4& viewProjection, const glm::ivec4& viewport, const Batch& batch,
                           EDepthTest depth) = 0;
    virtual void EndFrame() = 0;
    // The pixels of the frame drawn last (before Present). Answers false when there are none.
    virtual bool ReadPixels(Image& out) = 0;
    // The size of that frame; (0, 0) when a backend keeps no pixels.
    virtual glm::ivec2 PixelsSize() const { return {0, 0}; }
    // Rows [top, top + rows) of that frame, top row first, so a frame can be written out a band
    // at a time. Answers false when there are none or the rows lie outside the frame.
    virtual bool ReadPixelRows(int /*top*/, int /*rows*/, Image& /*out*/) { return false; }
    virtual const RenderStats& Stats() const = 0;
};

} // namespace engine

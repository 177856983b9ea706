#pragma once
#include "engine/core/Behaviour.h"
#include "engine/render/Batch.h"
#include "engine/render/CameraMath.h"
#include "engine/render/Color.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/RenderLayers.h"

namespace engine {

// A view of the scene, drawn by the Renderer in order of Depth (lowest first). Clearing with
// DepthOnly keeps what cameras of lower depth drew, so a canvas camera draws over the scene.
// Screen points are in framebuffer pixels, origin bottom-left; they refer to the size the
// Renderer last drew at (TargetSize).
class Camera final : public Behaviour {
public:
    CameraLens Lens;
    int Depth = 0;
    EClearFlags ClearFlags = EClearFlags::Color;
    Color BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // The part of the framebuffer drawn to, in 0..1.
    Rect NormalizedViewport{{0.0f, 0.0f}, {1.0f, 1.0f}};
    uint32_t CullingMask = RenderLayers::Everything & ~RenderLayers::Bit(RenderLayers::Ui);

    glm::ivec2 TargetSize() const { return _targetSize; }
    void SetTargetSize(glm::ivec2 size);
    glm::ivec4 PixelViewport() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    RenderView MakeView() const;

    physics::Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    // Pixels and, in z, the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 worldPoint) const;

private:
    glm::ivec2 _targetSize{1280, 720};
};

} // namespace engine

#pragma once
#include "engine/render/IRenderBackend.h"
#include "engine/render/IUiDrawSource.h"
#include "engine/render/RenderQueue.h"

#include <string>
#include <vector>

namespace engine {

class Camera;
class Font;
class SceneManager;

// Draws the loaded scenes (and the kept scene) once per frame: every active camera in order of
// depth, each with the mesh renderers, outlines, particles and text labels of its culling mask,
// then the UI of that camera; overlay UI last. A mesh whose bounding box lies wholly outside a
// camera's view volume is not drawn by it (nor its outline); one with a coarser stand-in
// (Mesh::SetCoarser) is drawn as the stand-in while its box is small on screen. With no camera
// the frame is cleared to black.
// Borrows the scene manager, backend and font, which outlive it.
class Renderer {
public:
    Renderer(SceneManager& scenes, IRenderBackend& backend, const Font& font);

    void RenderFrame(glm::ivec2 drawableSize);

    void AddUiSource(IUiDrawSource& source);
    void RemoveUiSource(IUiDrawSource& source);

    // Writes the frame drawn last as PNG. False (with a logged error naming the path) when the
    // backend keeps no pixels or the file cannot be written.
    bool SaveScreenshot(const std::string& path);

    IRenderBackend& Backend() { return _backend; }
    const IRenderBackend& Backend() const { return _backend; }
    const Font& DefaultFont() const { return _font; }
    // Cameras drawn in the last frame, in drawing order.
    const std::vector<Camera*>& LastCameras() const { return _cameras; }

private:
    struct Gathered;
    void Gather(Gathered& out) const;
    void DrawUi(Camera* camera, glm::ivec2 size);

    SceneManager& _scenes;
    IRenderBackend& _backend;
    const Font& _font;
    std::vector<IUiDrawSource*> _uiSources;
    std::vector<Camera*> _cameras;
    RenderQueue _queue;
    UiDrawList _uiList;
};

} // namespace engine

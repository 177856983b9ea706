#pragma once
#include <vector>

namespace engine {
class Renderer;
class SceneManager;
} // namespace engine

namespace engine::ui {

class Canvas;

// Keeps a renderer's UI sources in step with the enabled canvases of one scene manager: every
// canvas that draws on its own (a root, or a nested canvas overriding the sorting) becomes a
// source. Call Sync once per frame before the renderer draws; a canvas that is disabled or
// destroyed leaves the renderer at once. Both the scene manager and the renderer outlive the link.
class CanvasRenderLink {
public:
    CanvasRenderLink(SceneManager& scenes, Renderer& renderer);
    ~CanvasRenderLink();
    CanvasRenderLink(const CanvasRenderLink&) = delete;
    CanvasRenderLink& operator=(const CanvasRenderLink&) = delete;

    void Sync();
    // Called by a canvas that stops being drawable.
    void Forget(Canvas& canvas);
    const std::vector<Canvas*>& Linked() const { return _linked; }

private:
    SceneManager& _scenes;
    Renderer& _renderer;
    std::vector<Canvas*> _linked;
};

} // namespace engine::ui

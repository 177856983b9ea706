/*
 * Mirrors the registered canvases into the renderer's UI sources. A canvas's _link, its entry in
 * _linked and its registration with the renderer are set and cleared together, so a set _link
 * means the canvas is already a source.
 */
#include "engine/ui/CanvasRenderLink.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

CanvasRenderLink::CanvasRenderLink(SceneManager& scenes, Renderer& renderer) : _scenes(scenes), _renderer(renderer) {}

CanvasRenderLink::~CanvasRenderLink() {
    for (Canvas* canvas : _linked) {
        _renderer.RemoveUiSource(*canvas);
        // Cleared so that a canvas disabled later does not call Forget on a destroyed link.
        canvas->_link = nullptr;
    }
}

void CanvasRenderLink::Sync() {
    // Drop canvases that no longer draw on their own (re-parented, sorting switched off).
    for (size_t i = 0; i < _linked.size();) {
        Canvas* canvas = _linked[i];
        if (canvas->DrawsOnItsOwn() && canvas->GetGameObject().ActiveInHierarchy()) {
            ++i;
            continue;
        }
        _renderer.RemoveUiSource(*canvas);
        canvas->_link = nullptr;
        // The index stays put, because erasing moves the next canvas into this slot.
        _linked.erase(_linked.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (Canvas* canvas : UiRegistry::Canvases()) {
        if (canvas->_link || &canvas->GetGameObject().GetScene()->Manager() != &_scenes || !canvas->DrawsOnItsOwn()) continue;
        canvas->_link = this;
        canvas->SetDefaultFont(&_renderer.DefaultFont());
        _renderer.AddUiSource(*canvas);
        _linked.push_back(canvas);
    }
}

void CanvasRenderLink::Forget(Canvas& canvas) {
    _renderer.RemoveUiSource(canvas);
    canvas._link = nullptr;
    std::erase(_linked, &canvas);
}

} // namespace engine::ui

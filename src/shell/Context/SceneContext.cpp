/*
 * Creates the scene's container on first use, runs it from Start or an outside call, and ties its
 * ticking to a frame handler that is removed before the container is disposed.
 */
#include "shell/Context/SceneContext.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace Runtime::Context {

SceneContext::~SceneContext() { Dispose(); }

engine::di::Context& SceneContext::GetContext() {
    if (!_context)
        _context = std::make_unique<engine::di::Context>(
            engine::di::ContextDesc{.Name = GetGameObject().Name(), .AutoRun = _autoRun}, &_parent);
    return *_context;
}

void SceneContext::Run() {
    engine::di::Context& context = GetContext();
    // Set before the context runs, so a Run that throws still counts and Start does not try again.
    _ran = true;
    context.Run();
    _tickHandler = _application.AddFrameHandler(engine::EFrameStage::Tickables, [this] {
        if (_context && _context->IsRunning()) _context->Tick();
    });
}

void SceneContext::Start() {
    if (_autoRun && !_ran) Run();
}

void SceneContext::OnDestroy() { Dispose(); }

void SceneContext::Dispose() {
    // The exchange zeroes the id, so the destructor's Dispose after OnDestroy does not remove the
    // handler twice.
    if (_tickHandler) _application.RemoveFrameHandler(std::exchange(_tickHandler, 0));
    if (_context) _context->Dispose();
}

} // namespace Runtime::Context

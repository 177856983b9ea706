/*
 * Finds a scene context by its object's name, runs it and completes within the same call.
 */
#include "shell/SceneLoading/RunContextProcess.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "shell/Context/SceneContext.h"

namespace Runtime::Services::SceneLoading {

void RunContextProcess::Do(std::function<void()> complete) {
    for (Context::SceneContext* context : _scenes.FindObjectsOfType<Context::SceneContext>(true)) {
        if (context->IsDestroyed() || context->GetGameObject().Name() != _contextName) continue;
        // Completion follows Run, so the next step sees a context that has run; if Run throws, the
        // step never completes.
        context->Run();
        if (complete) complete();
        return;
    }
    throw std::runtime_error("[RunContextProcess] Cannot find context with name: " + _contextName);
}

} // namespace Runtime::Services::SceneLoading

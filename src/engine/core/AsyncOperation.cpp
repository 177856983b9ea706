/*
 * Completes an operation once, through Finish directly or through Fail, and runs the callbacks
 * gathered until then.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/SceneManager.h"

namespace engine {

Scene* AsyncOperation::GetScene() const {
    auto manager = _manager.lock();
    return manager && _sceneHandle ? (*manager)->GetSceneByHandle(_sceneHandle) : nullptr;
}

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (_done)
        callback(*this);
    else
        _callbacks.push_back(std::move(callback));
}

void AsyncOperation::Finish() {
    if (_done) return;
    _progress = 1.0f;
    _done = true;
    // The state is final before this point, so a callback that calls OnCompleted again has its new
    // one run at once.
    auto callbacks = std::move(_callbacks);
    _callbacks.clear();
    for (auto& callback : callbacks) callback(*this);
}

void AsyncOperation::Fail(std::string error) {
    _failed = true;
    _error = std::move(error);
    Finish();
}

} // namespace engine

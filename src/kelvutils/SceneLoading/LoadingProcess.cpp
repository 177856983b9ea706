/*
 * Starts an asynchronous scene load and passes on its completion, unless the load failed or this
 * object was destroyed first.
 */
#include "kelvutils/SceneLoading/LoadingProcess.h"

namespace KelvUtils::SceneLoading {

LoadingProcess::LoadingProcess(engine::SceneManager& scenes, std::string sceneName, engine::ELoadSceneMode mode)
    : _scenes(scenes), _sceneName(std::move(sceneName)), _mode(mode), _alive(std::make_shared<bool>(true)) {}

LoadingProcess::~LoadingProcess() { *_alive = false; }

void LoadingProcess::Do(std::function<void()> onComplete) {
    _operation = _scenes.LoadSceneAsync(_sceneName, _mode);
    // The callback captures this weak flag instead of the object, so after destruction the lock
    // yields null and complete is not called.
    std::weak_ptr<bool> alive = _alive;
    _operation->OnCompleted([alive, complete = std::move(onComplete)](engine::AsyncOperation& operation) {
        auto self = alive.lock();
        if (!self || !*self || operation.Failed()) return;
        if (complete) complete();
    });
}

} // namespace KelvUtils::SceneLoading

/*
 * Chains two asynchronous engine operations, the scene unload and then the sweep of unused assets,
 * and reports completion from the second one's callback. Both callbacks check the shared life flag
 * first, so destroying the process while either is pending drops the completion.
 */
#include "kelvutils/SceneLoading/UnloadProcess.h"

#include "engine/core/Log.h"

namespace KelvUtils::SceneLoading {

UnloadProcess::UnloadProcess(engine::SceneManager& scenes, std::string sceneName)
    : _scenes(scenes), _sceneName(std::move(sceneName)), _alive(std::make_shared<bool>(true)) {}

UnloadProcess::~UnloadProcess() { *_alive = false; }

void UnloadProcess::Do(std::function<void()> onComplete) {
    engine::Scene* scene = _scenes.GetSceneByName(_sceneName);
    if (!scene) {
        engine::Log::Error("[UnloadProcess] No loaded scene with name: " + _sceneName);
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // Captured in place of `this`, so the callbacks hold no pointer into the process itself.
    engine::SceneManager* scenes = &_scenes;
    _scenes.UnloadSceneAsync(*scene)->OnCompleted(
        [alive, scenes, complete = std::move(onComplete)](engine::AsyncOperation& unload) mutable {
            auto self = alive.lock();
            if (!self || !*self || unload.Failed()) return;
            scenes->UnloadUnusedAssetsAsync()->OnCompleted(
                [alive, complete = std::move(complete)](engine::AsyncOperation&) {
                    auto self = alive.lock();
                    if (!self || !*self) return;
                    if (complete) complete();
                });
        });
}

} // namespace KelvUtils::SceneLoading

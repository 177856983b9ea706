#pragma once
#include <string>

#include "engine/core/SceneManager.h"
#include "kelvutils/SceneLoading/IProcess.h"

namespace KelvUtils::SceneLoading {

// Makes the loaded scene of that name the active one and completes at once (also when no such
// scene is loaded; nothing changes then). Progress is the constant 0.5.
class SetActiveSceneProcess final : public Process, public IProgressable {
public:
    SetActiveSceneProcess(engine::SceneManager& scenes, std::string sceneName)
        : _scenes(scenes), _sceneName(std::move(sceneName)) {}

    void Do(std::function<void()> onComplete) override {
        if (engine::Scene* scene = _scenes.GetSceneByName(_sceneName)) _scenes.SetActiveScene(*scene);
        if (onComplete) onComplete();
    }
    float Progress() const override { return 0.5f; }

private:
    engine::SceneManager& _scenes;
    std::string _sceneName;
};

} // namespace KelvUtils::SceneLoading

#pragma once
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneManager.h"
#include "kelvutils/SceneLoading/IProcess.h"

namespace KelvUtils::SceneLoading {

// Loads a scene asynchronously and completes when the load does. A failed load (unknown scene,
// failing builder) never completes, so the chain stops there. Progress is the load's, 0 before
// Do.
class LoadingProcess final : public Process, public IProgressable {
public:
    LoadingProcess(engine::SceneManager& scenes, std::string sceneName,
                   engine::ELoadSceneMode mode = engine::ELoadSceneMode::Additive);
    ~LoadingProcess() override;

    void Do(std::function<void()> onComplete) override;
    float Progress() const override { return _operation ? _operation->Progress() : 0.0f; }
    const std::string& SceneName() const { return _sceneName; }

private:
    engine::SceneManager& _scenes;
    std::string _sceneName;
    engine::ELoadSceneMode _mode;
    engine::AsyncOperationPtr _operation;
    std::shared_ptr<bool> _alive;
};

} // namespace KelvUtils::SceneLoading

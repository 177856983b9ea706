#pragma once
#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "kelvutils/SceneLoading/IProcess.h"

namespace KelvUtils::SceneLoading {

// Unloads the loaded scene of that name, then the unused assets, then completes. When no scene
// of that name is loaded, or the unload fails, an error is logged and the process never
// completes (the chain stops there).
class UnloadProcess final : public Process {
public:
    UnloadProcess(engine::SceneManager& scenes, std::string sceneName);
    ~UnloadProcess() override;

    void Do(std::function<void()> onComplete) override;
    const std::string& SceneName() const { return _sceneName; }

private:
    engine::SceneManager& _scenes;
    std::string _sceneName;
    std::shared_ptr<bool> _alive;
};

} // namespace KelvUtils::SceneLoading

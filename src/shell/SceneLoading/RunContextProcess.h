#pragma once
#include <string>

#include "engine/core/SceneManager.h"
#include "kelvutils/SceneLoading/IProcess.h"

namespace Runtime::Services::SceneLoading {

// Runs the first scene context, among those of the loaded scenes, whose object carries the
// context name, then completes. Throws std::runtime_error
// "[RunContextProcess] Cannot find context with name: <name>" when none does.
class RunContextProcess final : public KelvUtils::SceneLoading::Process {
public:
    RunContextProcess(engine::SceneManager& scenes, std::string contextName)
        : _scenes(scenes), _contextName(std::move(contextName)) {}

    void Do(std::function<void()> complete) override;
    const std::string& ContextName() const { return _contextName; }

private:
    engine::SceneManager& _scenes;
    std::string _contextName;
};

} // namespace Runtime::Services::SceneLoading

#pragma once
#include <functional>

#include "engine/di/SignalBus.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Scheduler.h"
#include "kelvutils/SceneLoading/IProcess.h"

namespace Runtime::Services::SceneLoading {

// Fades the black screen in (FadeInSeconds) or out (FadeOutSeconds): short, so a scene change
// costs little more than the loading itself. Built with isShow true, it opens the black-screen
// window at once (through `openWindow`). Showing completes when the fade-in ends; hiding
// completes on the next frame, without waiting for the fade-out.
class ProjectWindowBack final : public KelvUtils::SceneLoading::Process {
public:
    static constexpr float FadeInSeconds = 0.2f;
    static constexpr float FadeOutSeconds = 0.2f;

    ProjectWindowBack(engine::di::SignalBus& signalBus, engine::rx::Scheduler& scheduler, bool isShow,
                      const std::function<void()>& openWindow = {});
    ~ProjectWindowBack() override;

    void Do(std::function<void()> onComplete) override;

private:
    engine::di::SignalBus& _signalBus;
    engine::rx::Scheduler& _scheduler;
    bool _isShow;
    engine::rx::DisposablePtr _nextFrame;
};

} // namespace Runtime::Services::SceneLoading

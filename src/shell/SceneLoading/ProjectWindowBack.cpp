/*
 * Fires one black-screen signal per Do. When showing, completion travels inside the signal; when
 * hiding, the scheduler completes the step.
 */
#include "shell/SceneLoading/ProjectWindowBack.h"

#include "game/signals/SignalBlackScreen.h"

namespace Runtime::Services::SceneLoading {

ProjectWindowBack::ProjectWindowBack(engine::di::SignalBus& signalBus, engine::rx::Scheduler& scheduler, bool isShow,
                                     const std::function<void()>& openWindow)
    : _signalBus(signalBus), _scheduler(scheduler), _isShow(isShow) {
    if (_isShow && openWindow) openWindow();
}

ProjectWindowBack::~ProjectWindowBack() {
    if (_nextFrame) _nextFrame->Dispose();
}

void ProjectWindowBack::Do(std::function<void()> onComplete) {
    // Read once up front: if the receiver runs the callback inside Fire, the test after it does
    // not touch this object.
    const bool isShow = _isShow;
    std::function<void()> afterFade;
    if (isShow) afterFade = onComplete;
    _signalBus.Fire(Signals::SignalBlackScreen(isShow, std::move(afterFade), isShow ? FadeInSeconds : FadeOutSeconds, glm::vec4(0.0f)));
    if (!isShow) _nextFrame = _scheduler.NextFrame([complete = std::move(onComplete)] {
        if (complete) complete();
    });
}

} // namespace Runtime::Services::SceneLoading

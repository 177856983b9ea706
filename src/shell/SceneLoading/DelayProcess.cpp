/*
 * Loading steps that finish after a wait counted in update frames.
 */
#include "shell/SceneLoading/DelayProcess.h"

#include <utility>

namespace Runtime::Services::SceneLoading {

void DelayProcess::Do(std::function<void()> onComplete) {
    // A second Do cancels the wait in progress, so only the newer callback can run.
    _subscription->Dispose();
    _subscription = _scheduler.AfterFrames(_delay, [this, complete = std::move(onComplete)] {
        _subscription->Dispose();
        if (complete) complete();
    });
}

void OpenLoadingWindowProcess::Do(std::function<void()> complete) {
    _subscription = _scheduler.NextFrame([complete = std::move(complete)] {
        if (complete) complete();
    });
}

} // namespace Runtime::Services::SceneLoading

/*
 * Waits by polling: an end-of-frame handler compares the frame count with a due frame, and its id,
 * 0 when idle, also makes Do ignore calls during a wait.
 */
#include "kelvutils/SceneLoading/WaitFramesProcessor.h"

#include <algorithm>
#include <utility>

namespace KelvUtils::SceneLoading {

WaitFramesProcessor::~WaitFramesProcessor() {
    if (_handler) _application.RemoveFrameHandler(_handler);
}

void WaitFramesProcessor::Do(std::function<void()> onComplete) {
    if (_handler) return;
    _complete = std::move(onComplete);
    // In frame 10, a wait of 3 gives 13 and a wait of 0 gives 11.
    _dueFrame = _application.GetTime().FrameCount() + std::max(1, _frames);
    _handler = _application.AddFrameHandler(engine::EFrameStage::EndOfFrame, [this] {
        if (_application.GetTime().FrameCount() < _dueFrame) return;
        _application.RemoveFrameHandler(std::exchange(_handler, 0));
        if (auto complete = std::exchange(_complete, nullptr)) complete();
    });
}

} // namespace KelvUtils::SceneLoading

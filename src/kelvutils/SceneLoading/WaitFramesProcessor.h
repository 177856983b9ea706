#pragma once
#include <functional>

#include "engine/platform/Application.h"
#include "kelvutils/SceneLoading/IProcess.h"

namespace KelvUtils::SceneLoading {

// Completes once, at the end of the frame that comes `frames` frames after the one in which Do
// ran (values below 1 count as 1).
class WaitFramesProcessor final : public Process {
public:
    WaitFramesProcessor(engine::Application& application, int frames) : _application(application), _frames(frames) {}
    ~WaitFramesProcessor() override;

    void Do(std::function<void()> onComplete) override;

private:
    engine::Application& _application;
    int _frames;
    int _handler = 0;
    long long _dueFrame = 0;
    std::function<void()> _complete;
};

} // namespace KelvUtils::SceneLoading

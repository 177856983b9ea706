#pragma once
#include <functional>
#include <memory>

#include "engine/di/SignalBus.h"
#include "kelvutils/SceneLoading/IProcess.h"

namespace Runtime::Services::SceneLoading {

// Fires a signal object on the bus as its own type, then completes at once.
class SignalFireProcess final : public KelvUtils::SceneLoading::Process {
public:
    template <class T>
    SignalFireProcess(engine::di::SignalBus& signalBus, T signal)
        : _fire([&signalBus, s = std::make_shared<T>(std::move(signal))] { signalBus.FireObject(*s); }) {}

    void Do(std::function<void()> onComplete) override {
        _fire();
        if (onComplete) onComplete();
    }

private:
    std::function<void()> _fire;
};

} // namespace Runtime::Services::SceneLoading

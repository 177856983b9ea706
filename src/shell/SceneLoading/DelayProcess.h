#pragma once
#include <functional>

#include "engine/rx/Disposable.h"
#include "engine/rx/Scheduler.h"
#include "kelvutils/SceneLoading/IProcess.h"

namespace Runtime::Services::SceneLoading {

// Completes `delay` update frames after Do. Disposing it before then cancels the wait: it never
// completes.
class DelayProcess final : public KelvUtils::SceneLoading::Process, public engine::rx::IDisposable {
public:
    DelayProcess(engine::rx::Scheduler& scheduler, int delay) : _scheduler(scheduler), _delay(delay) {}
    ~DelayProcess() override { Dispose(); }

    void Do(std::function<void()> onComplete) override;
    void Dispose() override { _subscription->Dispose(); }

private:
    engine::rx::Scheduler& _scheduler;
    int _delay;
    engine::rx::DisposablePtr _subscription = engine::rx::Disposable::Empty();
};

// Completes on the next update frame; it opens no window.
class OpenLoadingWindowProcess final : public KelvUtils::SceneLoading::Process {
public:
    explicit OpenLoadingWindowProcess(engine::rx::Scheduler& scheduler) : _scheduler(scheduler) {}
    ~OpenLoadingWindowProcess() override {
        if (_subscription) _subscription->Dispose();
    }

    void Do(std::function<void()> complete) override;

private:
    engine::rx::Scheduler& _scheduler;
    engine::rx::DisposablePtr _subscription;
};

} // namespace Runtime::Services::SceneLoading

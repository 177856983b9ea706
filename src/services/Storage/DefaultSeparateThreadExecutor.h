#pragma once
#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Inject.h"
#include "engine/di/Lifecycle.h"
#include "services/Storage/FrameRoutineRunner.h"
#include "services/Storage/ISeparateThreadExecutor.h"

namespace Utils::SeparateThreadExecutor {

namespace Detail {

// Starts a detached background thread at the lowest scheduling priority running `body`.
// Detached: it does not keep the process alive, and all it touches is owned by `body`. The
// browser build has no threads: there `body` runs at once, on the calling thread.
void StartBackgroundThread(std::function<void()> body);
void LogWorkFailure(const std::string& failure);
std::string FailureText(const std::exception_ptr& failure);

} // namespace Detail

// One new thread per Execute, no queue. The thread runs the work, stores the result, then
// publishes the completion flag (release); the routine on `runner` checks the flag (acquire)
// once per frame and then calls the continuation on the main thread, once. The runner must
// outlive the executor's pending work.
template <class T = void>
class DefaultSeparateThreadExecutor final : public ISeparateThreadExecutor<T> {
public:
    using typename ISeparateThreadExecutor<T>::ErrorAction;
    using ISeparateThreadExecutor<T>::Execute;
    using Inject = engine::di::Args<FrameRoutineRunner&>;
    using Interfaces = engine::di::Interfaces<ISeparateThreadExecutor<T>>;

    explicit DefaultSeparateThreadExecutor(FrameRoutineRunner& runner) : _runner(runner) {}

    void Execute(std::function<T()> val, std::function<void(T)> mainThreadAction, ErrorAction onError) override {
        auto worker = std::make_shared<Worker>();
        worker->_func = std::move(val);
        Detail::StartBackgroundThread([worker] {
            try {
                worker->Result.emplace(worker->_func());
            } catch (...) {
                worker->_failure = std::current_exception();
            }
            worker->_func = nullptr;
            worker->_isComplete.store(true, std::memory_order_release);
        });
        _runner.Start([worker, action = std::move(mainThreadAction), onError = std::move(onError)] {
            if (!worker->_isComplete.load(std::memory_order_acquire)) return false;
            if (worker->Result) {
                if (action) action(std::move(*worker->Result));
            } else {
                const std::string failure = Detail::FailureText(worker->_failure);
                onError ? onError(failure) : Detail::LogWorkFailure(failure);
            }
            return true;
        });
    }

private:
    struct Worker {
        std::function<T()> _func;
        std::optional<T> Result;
        std::exception_ptr _failure;
        std::atomic<bool> _isComplete{false};
    };

    FrameRoutineRunner& _runner;
};

// The untyped form remembers the worker of the last Execute; Dispose cancels that worker's
// continuation (a running thread cannot be stopped safely, so its work still finishes).
template <>
class DefaultSeparateThreadExecutor<void> final : public ISeparateThreadExecutor<void>, public engine::di::IDisposable {
public:
    using ISeparateThreadExecutor<void>::Execute;
    using Inject = engine::di::Args<FrameRoutineRunner&>;
    using Interfaces = engine::di::Interfaces<ISeparateThreadExecutor<void>>;

    explicit DefaultSeparateThreadExecutor(FrameRoutineRunner& runner) : _runner(runner) {}

    void Execute(std::function<void()> action, std::function<void()> mainThreadAction, ErrorAction onError) override;
    void Dispose() override;

private:
    struct Worker {
        std::function<void()> _action;
        std::exception_ptr _failure;
        std::atomic<bool> _isComplete{false};
        std::atomic<bool> _cancelled{false};
    };

    FrameRoutineRunner& _runner;
    std::shared_ptr<Worker> worker;
};

} // namespace Utils::SeparateThreadExecutor

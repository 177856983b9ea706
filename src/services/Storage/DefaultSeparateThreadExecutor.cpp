#include "services/Storage/DefaultSeparateThreadExecutor.h"

#if !defined(__EMSCRIPTEN__)
#include <pthread.h>
#include <sched.h>
#include <system_error>
#include <thread>
#endif

#include "engine/core/Log.h"

namespace Utils::SeparateThreadExecutor {
namespace Detail {

void StartBackgroundThread(std::function<void()> body) {
#if defined(__EMSCRIPTEN__)
    // The browser build has no threads: the work runs here, and its continuation still comes on
    // a later frame, when the routine runner sees it complete.
    body();
#else
    auto shared = std::make_shared<std::function<void()>>(std::move(body));
    try {
        std::thread([shared] {
            // The idle class runs only when nothing else wants the processor: the main thread
            // keeps its frame rate. Failing to lower the priority is harmless.
            sched_param parameters{};
            pthread_setschedparam(pthread_self(), SCHED_IDLE, &parameters);
            (*shared)();
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: do the work here rather than lose it.
        (*shared)();
    }
#endif
}

void LogWorkFailure(const std::string& failure) {
    engine::Log::Error("[DefaultSeparateThreadExecutor] Background work failed: " + failure);
}

std::string FailureText(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown failure";
}

} // namespace Detail

void DefaultSeparateThreadExecutor<void>::Execute(std::function<void()> action, std::function<void()> mainThreadAction,
                                                  ErrorAction onError) {
    auto current = std::make_shared<Worker>();
    current->_action = std::move(action);
    worker = current;
    Detail::StartBackgroundThread([current] {
        try {
            if (current->_action) current->_action();
        } catch (...) {
            current->_failure = std::current_exception();
        }
        current->_action = nullptr;
        current->_isComplete.store(true, std::memory_order_release);
    });
    _runner.Start([current, done = std::move(mainThreadAction), onError = std::move(onError)] {
        if (!current->_isComplete.load(std::memory_order_acquire)) return false;
        if (current->_cancelled.load(std::memory_order_relaxed)) return true;
        if (!current->_failure) {
            if (done) done();
        } else {
            const std::string failure = Detail::FailureText(current->_failure);
            onError ? onError(failure) : Detail::LogWorkFailure(failure);
        }
        return true;
    });
}

void DefaultSeparateThreadExecutor<void>::Dispose() {
    if (worker) worker->_cancelled.store(true, std::memory_order_relaxed);
}

} // namespace Utils::SeparateThreadExecutor

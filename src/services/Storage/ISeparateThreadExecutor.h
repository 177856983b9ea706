#pragma once
#include <functional>
#include <string>

namespace Utils::SeparateThreadExecutor {

// Runs work away from the main thread and continues on the main thread when it is done.
// `onError` receives the text of an exception the work threw (instead of the continuation);
// without one the failure is logged as an error.
template <class T = void>
class ISeparateThreadExecutor {
public:
    using ErrorAction = std::function<void(const std::string&)>;
    virtual ~ISeparateThreadExecutor() = default;
    // `val` computes a T on another thread; `mainThreadAction` then takes it on the main thread.
    virtual void Execute(std::function<T()> val, std::function<void(T)> mainThreadAction, ErrorAction onError) = 0;
    void Execute(std::function<T()> val, std::function<void(T)> mainThreadAction) {
        Execute(std::move(val), std::move(mainThreadAction), nullptr);
    }
};

template <>
class ISeparateThreadExecutor<void> {
public:
    using ErrorAction = std::function<void(const std::string&)>;
    virtual ~ISeparateThreadExecutor() = default;
    virtual void Execute(std::function<void()> action, std::function<void()> mainThreadAction, ErrorAction onError) = 0;
    void Execute(std::function<void()> action, std::function<void()> mainThreadAction) {
        Execute(std::move(action), std::move(mainThreadAction), nullptr);
    }
};

} // namespace Utils::SeparateThreadExecutor

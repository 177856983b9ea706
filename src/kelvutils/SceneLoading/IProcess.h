#pragma once
#include <functional>

namespace KelvUtils::SceneLoading {

// One step of a sequential chain. Do starts the work and calls `complete` exactly once when it
// is done (at once, or from a later frame's callback). A process is used once.
class IProcess {
public:
    virtual ~IProcess() = default;
    virtual void Do(std::function<void()> complete) = 0;
};

// A step that can say how far it got.
class IProgressable {
public:
    virtual ~IProgressable() = default;
    // 0 to 1.
    virtual float Progress() const = 0;
};

// The abstract base of every process.
class Process : public IProcess {
public:
    void Do(std::function<void()> onComplete) override = 0;
};

} // namespace KelvUtils::SceneLoading

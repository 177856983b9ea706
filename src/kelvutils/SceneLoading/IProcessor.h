#pragma once
#include <memory>

#include "kelvutils/SceneLoading/IProcess.h"

namespace KelvUtils::SceneLoading {

class IProcessor {
public:
    virtual ~IProcessor() = default;
    // Queues `process` (the processor owns it); answers the processor for chaining.
    virtual IProcessor& AddProcess(std::unique_ptr<IProcess> process) = 0;
    virtual void DoProcess() = 0;
};

class ILoadingProcessor {
public:
    virtual ~ILoadingProcessor() = default;
    virtual float Progress() const = 0;
};

} // namespace KelvUtils::SceneLoading

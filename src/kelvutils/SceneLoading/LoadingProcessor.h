#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "kelvutils/SceneLoading/IProcessor.h"

namespace KelvUtils::SceneLoading {

// Runs its processes one after the other, first in first out: each process's completion starts
// the next one; the chain ends silently when the queue is empty (there is no notice for the
// whole chain). Owns its processes until it is destroyed.
//
// A completion reported twice by one process is ignored the second time, so the next process
// never starts twice. A process whose Do throws stops the chain there: the error is logged
// (its text as the line) and nothing more runs. Destroying the processor while a process is
// pending makes that process's later completion a no-op. Main thread only.
class LoadingProcessor final : public ILoadingProcessor, public IProcessor {
public:
    LoadingProcessor();
    ~LoadingProcessor() override;
    LoadingProcessor(const LoadingProcessor&) = delete;
    LoadingProcessor& operator=(const LoadingProcessor&) = delete;

    // Also lists the process for Progress when it is IProgressable. A null process is an
    // argument error.
    LoadingProcessor& AddProcess(std::unique_ptr<IProcess> process) override;
    // Starts the next queued process; does nothing on an empty queue.
    void DoProcess() override;
    // 0 with no progressable process, else the mean of their progress.
    float Progress() const override;

    // True once the last queued process has completed, or after a failure.
    bool IsFinished() const { return _finished; }
    bool HasFailed() const { return _failed; }
    int PendingCount() const { return static_cast<int>(_queue.size()); }

private:
    void OnProcessComplete();

    std::vector<std::unique_ptr<IProcess>> _processes;
    std::deque<IProcess*> _queue;
    std::vector<const IProgressable*> _progressables;
    std::shared_ptr<bool> _alive;
    bool _finished = false;
    bool _failed = false;
};

} // namespace KelvUtils::SceneLoading

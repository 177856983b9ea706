/*
 * Runs a queue of processes through callbacks rather than a loop: DoProcess pops one and hands it
 * a completion callback, which either starts the next or marks the chain finished. The queue and
 * the progress list hold raw pointers into the owned processes, which are kept after completion so
 * that Progress can still read them.
 */
#include "kelvutils/SceneLoading/LoadingProcessor.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace KelvUtils::SceneLoading {

LoadingProcessor::LoadingProcessor() : _alive(std::make_shared<bool>(true)) {}

LoadingProcessor::~LoadingProcessor() { *_alive = false; }

LoadingProcessor& LoadingProcessor::AddProcess(std::unique_ptr<IProcess> process) {
    if (!process) throw std::invalid_argument("[LoadingProcessor] Cannot add a null process");
    IProcess* raw = process.get();
    if (auto* progressable = dynamic_cast<const IProgressable*>(raw)) _progressables.push_back(progressable);
    _processes.push_back(std::move(process));
    _queue.push_back(raw);
    _finished = false;
    return *this;
}

void LoadingProcessor::DoProcess() {
    if (_queue.empty() || _failed) return;
    IProcess* next = _queue.front();
    _queue.pop_front();
    // One completion per process: a second call from the same process changes nothing.
    auto done = std::make_shared<bool>(false);
    // Weak, so a callback kept by a process does not prolong the flag's life; once the destructor
    // has run, the check inside returns before `this` is touched.
    std::weak_ptr<bool> alive = _alive;
    try {
        next->Do([this, alive, done] {
            if (*done) return;
            auto self = alive.lock();
            if (!self || !*self) return;
            *done = true;
            OnProcessComplete();
        });
    } catch (const std::exception& error) {
        _failed = true;
        _finished = true;
        _queue.clear();
        engine::Log::Error(error.what());
    }
}

void LoadingProcessor::OnProcessComplete() {
    if (_queue.empty()) {
        _finished = true;
        return;
    }
    DoProcess();
}

float LoadingProcessor::Progress() const {
    if (_progressables.empty()) return 0.0f;
    float sum = 0.0f;
    for (const IProgressable* p : _progressables) sum += p->Progress();
    // Completed processes stay in the mean: one at 1.0 and one not started at 0 give 0.5.
    return sum / static_cast<float>(_progressables.size());
}

} // namespace KelvUtils::SceneLoading

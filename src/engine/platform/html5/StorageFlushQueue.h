#pragma once
#include <functional>
#include <string_view>

namespace engine {

// Writes of the persistent data directory to the browser's storage, one at a time. A request
// while a flush runs is remembered and starts one more flush when the running one ends (any
// number of such requests make one flush: it writes everything changed by then). A failed
// flush is logged as an error and forgotten; the next request tries again.
class StorageFlushQueue {
public:
    // `start` begins one asynchronous flush; its end is reported through Finished. It may call
    // Finished before it returns.
    explicit StorageFlushQueue(std::function<void()> start);

    void Request();
    // The running flush ended. Ignored when none runs.
    void Finished(bool succeeded, std::string_view error = {});

    bool Running() const { return _running; }
    bool Pending() const { return _pending; }
    int Failures() const { return _failures; }

private:
    void Start();

    std::function<void()> _start;
    bool _running = false;
    bool _pending = false;
    bool _starting = false;
    int _failures = 0;
};

} // namespace engine

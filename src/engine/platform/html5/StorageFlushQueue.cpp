#include "engine/platform/html5/StorageFlushQueue.h"

#include "engine/core/Log.h"

#include <fmt/format.h>
#include <stdexcept>

namespace engine {

StorageFlushQueue::StorageFlushQueue(std::function<void()> start) : _start(std::move(start)) {
    if (!_start) throw std::invalid_argument("StorageFlushQueue needs a start function");
}

void StorageFlushQueue::Request() {
    if (_running) {
        _pending = true;
        return;
    }
    Start();
}

void StorageFlushQueue::Start() {
    // A flush that ends inside `start` must not start the next one from within it: the loop
    // below does, so the stack stays flat however many requests pile up.
    do {
        _pending = false;
        _running = true;
        _starting = true;
        _start();
        _starting = false;
    } while (!_running && _pending);
}

void StorageFlushQueue::Finished(bool succeeded, std::string_view error) {
    if (!_running) return;
    _running = false;
    if (!succeeded) {
        ++_failures;
        Log::Error(fmt::format("Saving to the browser's storage failed: {}", error.empty() ? "unknown error" : error));
    }
    if (_pending && !_starting) Start();
}

} // namespace engine

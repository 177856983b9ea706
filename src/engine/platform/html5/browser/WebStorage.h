#pragma once
#include "engine/platform/html5/StorageFlushQueue.h"

namespace engine {

// The persistent data directory kept in the browser's IndexedDB (IDBFS). The page mounts it at
// Directory and loads it before main runs (web/pre.js), so nothing reads it half-loaded and no
// input arrives before it is there. This object writes changes back to IndexedDB, one flush at
// a time; a failed flush is logged, never fatal. One per page; main thread only.
class WebStorage {
public:
    static constexpr const char* Directory = "/persistent";

    WebStorage();
    ~WebStorage();
    WebStorage(const WebStorage&) = delete;
    WebStorage& operator=(const WebStorage&) = delete;

    // Whether the page found IndexedDB and loaded the directory from it; when not, the
    // directory lasts for this visit only (and flushes do nothing).
    bool Persistent() const;
    // Writes everything changed under Directory to IndexedDB (now, or after the running flush).
    void RequestFlush() { _queue.Request(); }
    const StorageFlushQueue& Queue() const { return _queue; }

private:
    StorageFlushQueue _queue;
};

} // namespace engine

#pragma once
#include "engine/platform/html5/StorageFlushQueue.h"

namespace engine {

class Application;
class WebPlatform;

// The persistent data directory kept in the browser's IndexedDB (IDBFS). The page mounts it at
// Directory and loads it before main runs (web/pre.js), so nothing reads it half-loaded and no
// input arrives before it is there; the page also notes every file written, renamed or removed
// there. This object writes changes back to IndexedDB, one flush at a time; a failed flush is
// logged, never fatal. One per page; main thread only.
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
    // RequestFlush when something under Directory changed since the last call: once a frame,
    // after the frame's saves (a record save, a preference save), so each save is written back
    // and the saves of one frame share a flush. Answers whether it requested one.
    bool FlushIfChanged();
    const StorageFlushQueue& Queue() const { return _queue; }

private:
    StorageFlushQueue _queue;
};

// Writes the storage back after every frame that changed it, and when the page becomes hidden
// (the browser may discard a hidden page). The storage must outlive the application's frames.
void AttachWebStorage(Application& application, WebPlatform& platform, WebStorage& storage);

} // namespace engine

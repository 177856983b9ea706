/*
 * Carries flush requests from C++ to the page's JavaScript and the results back. The queue's start
 * callback calls into the page, and the page later calls the exported C function, which hands the
 * result to the queue through LiveQueue. AttachWebStorage supplies the two triggers: a frame that
 * changed files and a page becoming hidden.
 */
#include "engine/platform/html5/browser/WebStorage.h"

#include "engine/platform/Application.h"
#include "engine/platform/html5/browser/WebPlatform.h"

#include <emscripten/emscripten.h>

namespace engine {
namespace {

// The exported callback receives no object pointer, so the queue it reports to is kept here.
StorageFlushQueue* LiveQueue = nullptr;

EM_JS(int, pippath_storage_persistent, (), {
    return Module.pippathStorage && Module.pippathStorage.persistent ? 1 : 0;
});

// Reads and clears the mark in one call, so one change is answered once.
EM_JS(int, pippath_storage_take_changed, (), {
    const storage = Module.pippathStorage;
    if (!storage || !storage.changed) return 0;
    storage.changed = false;
    return 1;
});

EM_JS(void, pippath_storage_flush, (), {
    if (Module.pippathStorage) Module.pippathStorage.flushes = (Module.pippathStorage.flushes || 0) + 1;
    if (!Module.pippathStorage || !Module.pippathStorage.persistent) {
        // Reports success before this function returns, so Finished runs inside the queue's start
        // callback.
        Module.ccall("pippath_storage_flushed", null, ["number", "string"], [1, ""]);
        return;
    }
    FS.syncfs(false, (error) => {
        const text = error ? String(error.message || error.errno || error) : "";
        Module.ccall("pippath_storage_flushed", null, ["number", "string"], [error ? 0 : 1, text]);
    });
});

} // namespace

WebStorage::WebStorage() : _queue([] { pippath_storage_flush(); }) { LiveQueue = &_queue; }

WebStorage::~WebStorage() {
    // The check keeps a newer object's queue registered when an older one is destroyed.
    if (LiveQueue == &_queue) LiveQueue = nullptr;
}

bool WebStorage::Persistent() const { return pippath_storage_persistent() != 0; }

bool WebStorage::FlushIfChanged() {
    if (!pippath_storage_take_changed()) return false;
    RequestFlush();
    return true;
}

void AttachWebStorage(Application& application, WebPlatform& platform, WebStorage& storage) {
    application.AddFrameHandler(EFrameStage::EndOfFrame, [&storage] { storage.FlushIfChanged(); });
    platform.AddSuspendListener([&storage](bool hidden) {
        if (hidden) storage.RequestFlush();
    });
}

} // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void pippath_storage_flushed(int succeeded, const char* error) {
    // A flush that ends after the storage object is gone has nobody to tell.
    if (engine::LiveQueue) engine::LiveQueue->Finished(succeeded != 0, error ? error : "");
}

#pragma once
#include <cstddef>
#include <string>

#include "engine/platform/web/WebResult.h"

namespace engine {

// HTTP GET requests for the main thread. Get never blocks and never calls back from inside
// itself: every completion is delivered by a later Poll, on the thread that calls Poll (the
// application loop calls it once per frame). Each callback runs at most once; a request that
// never completes simply never calls back. Destroying the client drops every pending request
// without calling back.
class IWebClient {
public:
    virtual ~IWebClient() = default;

    virtual WebRequestId Get(std::string url, WebCallback onComplete) = 0;
    // Drops a pending request; its callback will not run. Unknown or finished ids are ignored.
    virtual void Cancel(WebRequestId id) = 0;
    // Requests started and not yet delivered.
    virtual std::size_t PendingCount() const = 0;
    // Advances the transfers without waiting and delivers the finished ones, in completion
    // order. A callback may start or cancel requests. If a callback throws, the exception leaves
    // Poll and the remaining completions are delivered by the next Poll.
    virtual void Poll() = 0;
};

} // namespace engine

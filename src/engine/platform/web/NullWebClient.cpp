#include "engine/platform/web/NullWebClient.h"

#include <algorithm>

namespace engine {

WebRequestId NullWebClient::Get(std::string, WebCallback onComplete) {
    const auto id = _nextId++;
    _pending.push_back({id, std::move(onComplete)});
    return id;
}

void NullWebClient::Cancel(WebRequestId id) {
    std::erase_if(_pending, [id](const Pending& p) { return p.Id == id; });
}

void NullWebClient::Poll() {
    // Only the requests present now: those started by a callback wait for the next frame.
    auto count = _pending.size();
    while (count-- > 0 && !_pending.empty()) {
        auto request = std::move(_pending.front());
        _pending.pop_front();
        if (request.OnComplete)
            request.OnComplete(WebResult{.Result = EWebResult::ConnectionError, .Error = ErrorText});
    }
}

} // namespace engine

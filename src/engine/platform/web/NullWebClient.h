#pragma once
#include <deque>

#include "engine/platform/web/IWebClient.h"

namespace engine {

// A machine without a network: every request fails with a connection error at the next Poll.
class NullWebClient final : public IWebClient {
public:
    static constexpr const char* ErrorText = "No network on this platform";

    WebRequestId Get(std::string url, WebCallback onComplete) override;
    void Cancel(WebRequestId id) override;
    std::size_t PendingCount() const override { return _pending.size(); }
    void Poll() override;

private:
    struct Pending {
        WebRequestId Id;
        WebCallback OnComplete;
    };
    std::deque<Pending> _pending;
    WebRequestId _nextId = 1;
};

} // namespace engine

#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "engine/platform/web/IWebClient.h"

namespace engine {

struct WebClientDesc {
    // 0 keeps libcurl's own connect timeout. There is no overall timeout: a server that
    // accepts and never answers keeps its request pending until it is cancelled.
    long ConnectTimeoutSeconds = 0;
    // An answer whose body grows past this fails with a connection error.
    std::size_t MaxBodyBytes = 8u * 1024u * 1024u;
    long MaxRedirects = 10;
    std::string UserAgent = "PipPath";
};

// The desktop web client on libcurl's multi interface, driven from Poll on the main thread: no
// thread of its own, name resolution runs in libcurl's resolver. Only http and https are
// allowed (also for redirects); TLS peer and host verification are on; loopback addresses
// never go through a proxy.
class CurlWebClient final : public IWebClient {
public:
    explicit CurlWebClient(WebClientDesc desc = {});
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    WebRequestId Get(std::string url, WebCallback onComplete) override;
    void Cancel(WebRequestId id) override;
    std::size_t PendingCount() const override;
    void Poll() override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

} // namespace engine

#pragma once
#include <functional>
#include <string>

namespace engine {
class IWebClient;
}

namespace KelvUtils::Network {

struct NetworkConnectionCheckerDesc {
    // A public endpoint that answers a plain GET over HTTPS with the caller's address.
    std::string EchoUrl = "https://api.ipify.org";
};

// Asks the echo endpoint whether we are online. Exactly a 200 answer counts as online; a
// connection failure, an HTTP error and any other status (204 included) count as offline.
// The body is ignored. `success` or `fail` (either may be empty) runs once, on the main thread,
// when the request completes. The web client is borrowed.
class NetworkConnectionChecker {
public:
    explicit NetworkConnectionChecker(engine::IWebClient& client, NetworkConnectionCheckerDesc desc = {})
        : _client(client), _desc(std::move(desc)) {}

    void Check(std::function<void()> success, std::function<void()> fail);

private:
    engine::IWebClient& _client;
    NetworkConnectionCheckerDesc _desc;
};

} // namespace KelvUtils::Network

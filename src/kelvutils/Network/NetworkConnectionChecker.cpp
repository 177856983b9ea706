/*
 * Turns one GET to the echo URL into exactly one of two callbacks, which are moved into the
 * completion lambda so they outlive the call to Check.
 */
#include "kelvutils/Network/NetworkConnectionChecker.h"

#include "engine/platform/web/IWebClient.h"

namespace KelvUtils::Network {

void NetworkConnectionChecker::Check(std::function<void()> success, std::function<void()> fail) {
    _client.Get(_desc.EchoUrl, [success = std::move(success), fail = std::move(fail)](const engine::WebResult& r) {
        const bool online = r.Result == engine::EWebResult::Success && r.StatusCode == 200;
        const auto& action = online ? success : fail;
        if (action) action();
    });
}

} // namespace KelvUtils::Network

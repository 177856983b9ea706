/*
 * Ties a web client to the frame loop: the handler captures the client by reference and polls it.
 */
#include "engine/platform/web/WebPolling.h"

#include "engine/platform/Application.h"
#include "engine/platform/web/IWebClient.h"

namespace engine {

int RegisterWebPolling(Application& application, IWebClient& client) {
    return application.AddFrameHandler(EFrameStage::AsyncOperations, [&client] { client.Poll(); });
}

} // namespace engine

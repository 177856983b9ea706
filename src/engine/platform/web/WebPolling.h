#pragma once

namespace engine {

class Application;
class IWebClient;

// Polls `client` once per frame in the application's AsyncOperations stage, so web completions
// arrive on the main thread between ticks. Both are borrowed; the client must outlive the
// registration (remove it with Application::RemoveFrameHandler and the answered id).
int RegisterWebPolling(Application& application, IWebClient& client);

} // namespace engine

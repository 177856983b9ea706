#pragma once
#include <memory>

namespace engine {

class Application;
class WebPlatform;

// Runs the application on the browser's animation frames and returns at once: main() returns
// right after (the page keeps the program alive), so whatever the frames use must not live on
// main's stack. The loop takes `owned` (the application and its services) and destroys it
// after the frame in which quit is requested. The loop pauses while the platform is suspended
// (the page is hidden) and resumes when it is shown. An exception that escapes a frame is
// logged, shown on the page (Module.onFatalError) and stops the loop.
void RunOnAnimationFrames(Application& application, WebPlatform& platform, std::shared_ptr<void> owned);

} // namespace engine

#pragma once

namespace engine {

// Sends the engine's log to the browser's console: lines as console.log, errors as
// console.error (so a page watching the console sees them as errors).
void UseBrowserConsoleLog();

} // namespace engine

/*
 * Installs a log sink that drops lines whose level is not shown and picks the console function by
 * level.
 */
#include "engine/platform/html5/browser/BrowserLog.h"

#include "engine/core/Log.h"

#include <emscripten/console.h>
#include <string>

namespace engine {

void UseBrowserConsoleLog() {
    Log::SetSink([](ELogLevel level, std::string_view line) {
        if (!Log::Shows(level)) return;
        // The console functions need a terminated string, which a string_view does not promise.
        const std::string text(line);
        if (level == ELogLevel::Error)
            emscripten_console_error(text.c_str());
        else if (level == ELogLevel::Warning)
            emscripten_console_warn(text.c_str());
        else
            emscripten_console_log(text.c_str());
    });
}

} // namespace engine

#include "engine/audio/MixerAlsaMessages.h"

#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>
#include <fmt/format.h>
#include <mutex>

namespace engine {
namespace {

// The handler type of snd_lib_error_set_handler, declared here so the build needs no ALSA headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void AlsaMessageToLog(const char* file, int line, const char* function, int /*err*/, const char* format, ...) {
    if (!Log::Shows(ELogLevel::Debug)) return;
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Debug(fmt::format("ALSA {}:{} ({}): {}", file ? file : "?", line, function ? function : "?", text));
}

} // namespace

void RouteAlsaMessagesToLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The same library SDL loads for its ALSA driver (one copy per process), kept loaded for good.
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa) return;
        if (auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&AlsaMessageToLog);
    });
}

} // namespace engine

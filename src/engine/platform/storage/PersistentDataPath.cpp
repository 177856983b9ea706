/*
 * Picks the directory for persistent files and tries to create it. Resolve reads the environment
 * and hands the values to Compose, which applies the order of preference without touching the
 * system.
 */
#include "engine/platform/storage/PersistentDataPath.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string WithSeparator(std::string text) {
    // A text that already ends in '/' stays as it is: "/data" and "/data/" both give "/data/".
    if (text.empty() || text.back() != '/') text.push_back('/');
    return text;
}

} // namespace

std::string PersistentDataPath::Compose(std::string_view overrideDir, const char* xdgDataHome, const char* home) {
    if (!overrideDir.empty()) return WithSeparator(std::string(overrideDir));
    // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return WithSeparator(xdgDataHome) + "pippath/";
    if (home && home[0] != '\0') return WithSeparator(home) + ".local/share/pippath/";
    throw std::invalid_argument("[PersistentDataPath] No data directory: set HOME or XDG_DATA_HOME, or pass --data-dir");
}

PersistentDataPath PersistentDataPath::Resolve(std::string_view overrideDir) {
    PersistentDataPath path(Compose(overrideDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")));
    std::error_code error;
    // With an error_code a failure is reported instead of thrown, so the path is still answered.
    std::filesystem::create_directories(path._text, error);
    if (error) Log::Error("[PersistentDataPath] Cannot create " + path._text + ": " + error.message());
    return path;
}

} // namespace engine

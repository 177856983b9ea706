#pragma once
#include <string>
#include <string_view>

namespace engine {

// The application's persistent data directory. Its text always ends with a separator when it
// comes from Resolve, so that "Text() + fileName" names a file inside it. Owned by the
// application and handed to whoever stores files.
class PersistentDataPath {
public:
    // Keeps `text` exactly as given (no separator added, nothing created): for tests and tools.
    explicit PersistentDataPath(std::string text) : _text(std::move(text)) {}

    // The directory in use: `overrideDir` when not empty (the launcher's --data-dir), else
    // "$XDG_DATA_HOME/pippath/" when that variable holds an absolute path, else
    // "$HOME/.local/share/pippath/". Creates the directory when missing; a failure to create it
    // is logged as an error and the text is answered anyway (later writes then log their own
    // errors). Throws std::invalid_argument when no directory can be named at all (no override,
    // no usable XDG_DATA_HOME and no HOME).
    static PersistentDataPath Resolve(std::string_view overrideDir = {});

    // The pure rule behind Resolve, without environment or file system.
    static std::string Compose(std::string_view overrideDir, const char* xdgDataHome, const char* home);

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

} // namespace engine

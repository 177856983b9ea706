#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ELogLevel { Info, Error };

// The engine's log: plain lines, errors marked. The default sink writes to standard error,
// errors prefixed with "ERROR: ". Main thread only.
class Log {
public:
    using Sink = std::function<void(ELogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Error(std::string_view line);

    // Replaces the sink and answers the previous one. An empty sink restores the default.
    static Sink SetSink(Sink sink);
};

// Captures every log line while alive (for tests); restores the previous sink on destruction.
class LogCapture {
public:
    struct Line {
        ELogLevel Level;
        std::string Text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    int ErrorCount() const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    Log::Sink _previous;
};

} // namespace engine

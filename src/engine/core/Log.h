#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// From the most talkative to the most serious.
enum class ELogLevel { Debug, Info, Warning, Error };

// The engine's log: plain lines, each with a level. The default sink writes the lines at or above
// the threshold to standard error, errors prefixed with "ERROR: ", warnings with "WARNING: ";
// the threshold starts at Warning, so a normal run shows only what went wrong. A sink set with
// SetSink receives every line whatever the threshold (tests capture everything). Any thread may
// log (the audio device opens on a worker): lines reach the sink one at a time.
class Log {
public:
    using Sink = std::function<void(ELogLevel, std::string_view)>;

    // Tracing: what the game does step by step (placements, button presses, stage changes).
    static void Debug(std::string_view line);
    // Notes about the run that are not faults.
    static void Info(std::string_view line);
    // Something is missing or odd, and the program goes on without it.
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    // Replaces the sink and answers the previous one. An empty sink restores the default.
    static Sink SetSink(Sink sink);

    // The default sink's threshold.
    static void SetThreshold(ELogLevel level);
    static ELogLevel Threshold();
    // Whether the default sink shows lines of `level`.
    static bool Shows(ELogLevel level) { return level >= Threshold(); }
    // "debug", "info", "warning" (or "warn"), "error", in any case; false for anything else,
    // leaving `level` as it was.
    static bool ParseLevel(std::string_view text, ELogLevel& level);
    // The threshold named by the environment variable `variable` (e.g. PIPPATH_LOG), if it is set
    // to a level; an unknown value is reported as a warning and changes nothing.
    static void ThresholdFromEnvironment(const char* variable);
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

/*
 * Each log call takes the same path: ToSink locks one mutex and hands the line, unfiltered, to the
 * current sink. The threshold is applied in DefaultSink, so a sink set with SetSink sees every
 * level. LogCapture swaps its own sink in when built and puts the earlier one back when destroyed,
 * so overlapping captures must end in reverse order.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace engine {
namespace {

// Atomic because it is read and set without the sink mutex. As a function-local static it is ready
// even for logging during static initialisation.
std::atomic<ELogLevel>& CurrentThreshold() {
    static std::atomic<ELogLevel> threshold{ELogLevel::Warning};
    return threshold;
}

void DefaultSink(ELogLevel level, std::string_view line) {
    if (!Log::Shows(level)) return;
    std::string text = level == ELogLevel::Error ? "ERROR: " : level == ELogLevel::Warning ? "WARNING: " : "";
    text.append(line);
    text.push_back('\n');
    // The line goes out with its prefix and newline in a single write, rather than in pieces.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

// Lines may come from the audio worker as well as the main thread: one line at a time reaches
// the sink. Recursive, so a sink that itself logs does not deadlock.
std::recursive_mutex& SinkMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}

} // namespace

namespace {
void ToSink(ELogLevel level, std::string_view line) {
    std::lock_guard lock(SinkMutex());
    CurrentSink()(level, line);
}
} // namespace

void Log::Debug(std::string_view line) { ToSink(ELogLevel::Debug, line); }
void Log::Info(std::string_view line) { ToSink(ELogLevel::Info, line); }
void Log::Warning(std::string_view line) { ToSink(ELogLevel::Warning, line); }
void Log::Error(std::string_view line) { ToSink(ELogLevel::Error, line); }

Log::Sink Log::SetSink(Sink sink) {
    // Waits for a line being delivered on another thread, so the sink is not replaced while it
    // runs there.
    std::lock_guard lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    // The stored sink is never empty, as calling an empty std::function would throw.
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

void Log::SetThreshold(ELogLevel level) { CurrentThreshold() = level; }

ELogLevel Log::Threshold() { return CurrentThreshold(); }

bool Log::ParseLevel(std::string_view text, ELogLevel& level) {
    std::string lower;
    // The cast matters where char is signed: tolower is undefined for negative values other than
    // EOF.
    for (const char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower == "debug") level = ELogLevel::Debug;
    else if (lower == "info") level = ELogLevel::Info;
    else if (lower == "warning" || lower == "warn") level = ELogLevel::Warning;
    else if (lower == "error") level = ELogLevel::Error;
    else return false;
    return true;
}

void Log::ThresholdFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (!value || !*value) return;
    ELogLevel level = Threshold();
    if (ParseLevel(value, level)) SetThreshold(level);
    else Warning(std::string(variable) + "=" + value + " is not a log level (debug, info, warning, error); ignored");
}

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](ELogLevel level, std::string_view line) {
        _lines.push_back({level, std::string(line)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts matching lines, not occurrences: a line holding the text twice adds one, and an empty
// text matches every line.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const auto& line : _lines)
        if (line.Text.find(text) != std::string::npos) ++n;
    return n;
}

int LogCapture::ErrorCount() const {
    int n = 0;
    for (const auto& line : _lines)
        if (line.Level == ELogLevel::Error) ++n;
    return n;
}

} // namespace engine

#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

void DefaultSink(ELogLevel level, std::string_view line) {
    if (level == ELogLevel::Error) std::fputs("ERROR: ", stderr);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}

} // namespace

void Log::Info(std::string_view line) { CurrentSink()(ELogLevel::Info, line); }
void Log::Error(std::string_view line) { CurrentSink()(ELogLevel::Error, line); }

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

LogCapture::LogCapture() {
    _previous = Log::SetSink([this](ELogLevel level, std::string_view line) {
        _lines.push_back({level, std::string(line)});
    });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(_previous)); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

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

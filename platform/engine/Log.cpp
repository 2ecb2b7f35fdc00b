/*
 * Drops log lines below a minimum level and passes the rest to the installed sink, or to stderr
 * while the sink is empty. Sink and level are function-local statics shared by the whole program.
 * ScopedLogCapture installs itself as the sink and puts the previous one back when it ends, so
 * nested captures must end in reverse order.
 */
#include "platform/engine/Log.hpp"

#include <cstdio>

namespace platform {
namespace {

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Relies on the enumerator order Info, Warning, Error; a capture misses the dropped lines too.
    if (level < MinimumLevel()) {
        return;
    }
    if (const Sink& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

ScopedLogCapture::ScopedLogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        // The text is copied because the view may point into a formatted temporary that dies after
        // Write.
        lines_.push_back({level, std::string(text)});
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    Log::SetSink(std::move(previous_));
}

bool ScopedLogCapture::Contains(std::string_view text) const {
    for (const Line& line : lines_) {
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string ScopedLogCapture::Joined() const {
    std::string all;
    for (const Line& line : lines_) {
        all += line.text;
        all += '\n';
    }
    return all;
}

}  // namespace platform

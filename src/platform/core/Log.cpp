/*
 * Counts each line by level, then passes it to the installed sink or, with none, to stderr.
 * Counting comes first, so lines taken by a sink still show in Log::Count. A LogCapture swaps
 * itself in as the sink and puts the old one back when it ends, so nested captures must end in
 * reverse order.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    // Made on first use, so logging from another file's static initialiser finds a constructed
    // sink.
    static Log::Sink sink;
    return sink;
}
int counts[3] = {0, 0, 0};
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    counts[static_cast<int>(level)]++;
    if (auto& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    static const char* prefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%s\n", prefix[static_cast<int>(level)], text.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

int Log::Count(LogLevel level) { return counts[static_cast<int>(level)]; }
void Log::ResetCounts() { counts[0] = counts[1] = counts[2] = 0; }

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, const std::string& text) { lines_.emplace_back(level, text); });
}
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(const std::string& fragment) const {
    for (auto& [level, text] : lines_)
        if (text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& line : lines_) n += line.first == level;
    return n;
}

}  // namespace engine

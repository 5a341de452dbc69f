#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Everything goes to stderr unless a sink is installed (tests capture lines this way).
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }

    // Builds the line from any streamable pieces: Log::Warn("no panel ", name).
    template <class... Parts> static void Warn(const Parts&... parts) { Warning(Join(parts...)); }
    template <class... Parts> static void Err(const Parts&... parts) { Error(Join(parts...)); }

    static void Write(LogLevel level, const std::string& text);
    static Sink SetSink(Sink sink);  // returns the previous sink
    static int Count(LogLevel level);
    static void ResetCounts();

    template <class... Parts> static std::string Join(const Parts&... parts) {
        std::ostringstream out;
        (out << ... << parts);
        return out.str();
    }
};

// Captures log lines for the lifetime of the object; restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    int Count(LogLevel level) const;

private:
    std::vector<std::pair<LogLevel, std::string>> lines_;
    Log::Sink previous_;
};

}  // namespace engine

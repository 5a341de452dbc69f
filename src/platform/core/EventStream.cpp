/*
 * Turns game events into lines of JSON and hands each line to the open sinks. Emit stamps the
 * frame count and game time, Format assembles the line in one string, and each field's value
 * appends itself to that string. The file and the capture list are static state shared by all
 * callers, and both receive the line when both are set.
 */
#include "platform/core/EventStream.h"

#include <charconv>
#include <cmath>

#include "platform/core/Time.h"

namespace engine {

namespace {
template <class T> void AppendNumber(std::string& out, T v) {
    if (!std::isfinite(v)) {  // JSON has no NaN or infinity
        out += "null";
        return;
    }
    char buffer[32];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // value of type T: 0.1f gives 0.1, while the same float widened to double would give
    // 0.10000000149011612.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    out.append(buffer, end);
}

void AppendString(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Where char is signed, UTF-8 bytes from 0x80 up are negative; without the cast
                // they would pass as control characters and be escaped.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}
}  // namespace

void EventStream::Value::AppendTo(std::string& out) const {
    switch (kind_) {
        case Kind::Bool: out += int_ ? "true" : "false"; break;
        case Kind::Int: AppendNumber(out, int_); break;
        case Kind::Float: AppendNumber(out, float_); break;
        case Kind::Double: AppendNumber(out, double_); break;
        case Kind::String: AppendString(out, string_); break;
        case Kind::FloatList:
            out += '[';
            for (size_t i = 0; i < floats_.size(); ++i) {
                if (i) out += ',';
                AppendNumber(out, floats_[i]);
            }
            out += ']';
            break;
    }
}

bool EventStream::Open(const std::string& path, std::string& error) {
    // Closing first means that after a failed open no file is set, not even the previous one; a
    // capture list stays as it was.
    Close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) error = "cannot write the events file '" + path + "'";
    return file_ != nullptr;
}

void EventStream::CaptureTo(std::vector<std::string>* lines) { capture_ = lines; }

void EventStream::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

std::string EventStream::Format(int64_t frame, double t, std::string_view event, std::initializer_list<Field> fields) {
    std::string line = "{\"frame\":";
    AppendNumber(line, frame);
    line += ",\"t\":";
    AppendNumber(line, t);
    line += ",\"event\":";
    AppendString(line, event);
    for (const Field& field : fields) {
        line += ',';
        AppendString(line, field.key);
        line += ':';
        field.value.AppendTo(line);
    }
    line += '}';
    return line;
}

void EventStream::Emit(std::string_view event, std::initializer_list<Field> fields) {
    if (!IsOpen()) return;
    // Game time rounded to microseconds: sums of float frame times print the same on every build.
    const double t = std::round(Time::timeAsDouble() * 1e6) / 1e6;
    std::string line = Format(Time::frameCount(), t, event, fields);
    // The captured copy is taken before the newline is added for the file.
    if (capture_) capture_->push_back(line);
    if (file_) {
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), file_);
    }
}

}  // namespace engine

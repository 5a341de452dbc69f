/*
 * Parses one textual script step and schedules its events on a ScriptedInput. AddScriptStep splits
 * the step at '@' and picks the form by its punctuation: '>' means a drag, ',' a tap, anything
 * else a key. Point and Frame turn the pieces into values, and these are checked before the first
 * event is added, so a rejected step leaves the script as it was.
 */
#include "platform/input/ScriptSteps.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace engine {
namespace {

std::optional<float> Number(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so stop must be the end: "12x" is
    // refused rather than read as 12.
    if (text.empty() || fault != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int64_t> Frame(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    if (text.empty() || fault != std::errc() || stop != end || value < 0) return std::nullopt;
    return value;
}

// "X,Y" in screen pixels from the top left, as the input's point from the bottom left.
std::optional<glm::vec2> Point(std::string_view text, int screenHeight) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = Number(text.substr(0, comma)), y = Number(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    // With a height of 1280, "360,200" becomes (360, 1080).
    return glm::vec2(*x, static_cast<float>(screenHeight) - *y);
}

}  // namespace

bool AddScriptStep(std::string_view step, int screenHeight, ScriptedInput& input, std::string& error) {
    error.clear();
    const size_t at = step.rfind('@');
    // Without '@', at is npos: what is then the whole step and when is empty, which Frame refuses.
    const std::string_view what = step.substr(0, at), when = at == std::string_view::npos ? "" : step.substr(at + 1);
    const size_t arrow = what.find('>');
    if (arrow != std::string_view::npos) {
        // For "3-10" dash is 1, giving frames 3 and 10. The clamps keep a missing '-' from making
        // substr throw on a start past the end.
        const size_t dash = std::min(when.find('-'), when.size());
        const auto from = Point(what.substr(0, arrow), screenHeight), to = Point(what.substr(arrow + 1), screenHeight);
        const auto first = Frame(when.substr(0, dash)), last = Frame(when.substr(std::min(dash + 1, when.size())));
        if (!from || !to || !first || !last || *last <= *first || dash == when.size()) {
            error = "expected a drag X1,Y1>X2,Y2@F1-F2 with F2 after F1";
            return false;
        }
        input.Drag(*first, *from, *to, static_cast<int>(*last - *first));
        return true;
    }
    const auto frame = Frame(when);
    if (what.find(',') != std::string_view::npos) {
        const auto point = Point(what, screenHeight);
        if (!point || !frame) {
            error = "expected a tap X,Y@FRAME";
            return false;
        }
        input.Press(*frame, *point).Release(*frame + 1, *point);
        return true;
    }
    if (what.size() != 1 || what[0] < 'A' || what[0] > 'Z' || !frame) {
        error = "expected KEY@FRAME (a letter A-Z), X,Y@FRAME or X1,Y1>X2,Y2@F1-F2";
        return false;
    }
    // Relies on A to Z being consecutive in KeyCode: 'C' is A + 2.
    input.KeyTap(*frame, static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (what[0] - 'A')));
    return true;
}

}  // namespace engine

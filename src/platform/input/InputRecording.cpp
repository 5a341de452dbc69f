/*
 * Converts recorded input frames to compact JSON and back, and plays them into the engine as an
 * input source. The writer leaves out what equals the previous frame and the reader fills it in
 * from there, so frames must be read in the order they were written.
 */
#include "platform/input/InputRecording.h"

namespace engine {
using json = nlohmann::json;

namespace {
// These bounds must name the last enumerators: a type or device added after them would be rejected
// on reading.
constexpr int kLastType = static_cast<int>(InputEvent::Type::KeyUp);
constexpr int kLastDevice = static_cast<int>(InputEvent::Device::Mouse);

// [type, device, pointer, x, y, hasPosition, key]: short, as a session has many of them.
nlohmann::ordered_json EventToJson(const InputEvent& e) {
    // The enums are stored as numbers, so reordering their values changes the meaning of existing
    // recordings. EventFromJson reads the same seven places.
    return nlohmann::ordered_json::array({static_cast<int>(e.type), static_cast<int>(e.device), e.pointer, e.position.x,
                                          e.position.y, e.hasPosition, static_cast<int>(e.key)});
}

bool EventFromJson(const json& j, InputEvent& e) {
    if (!j.is_array() || j.size() != 7) return false;
    for (size_t i : {0, 1, 2, 6})
        if (!j[i].is_number_integer()) return false;
    if (!j[3].is_number() || !j[4].is_number() || !j[5].is_boolean()) return false;
    const int64_t type = j[0].get<int64_t>(), device = j[1].get<int64_t>(), key = j[6].get<int64_t>();
    // Checked as 64-bit values before the casts, so a large number cannot wrap round into a valid
    // enum. `e` is written only after all checks pass.
    if (type < 0 || type > kLastType || device < 0 || device > kLastDevice || key < 0 || key >= kKeyCount) return false;
    e.type = static_cast<InputEvent::Type>(type);
    e.device = static_cast<InputEvent::Device>(device);
    e.pointer = j[2].get<int64_t>();
    e.position = {j[3].get<float>(), j[4].get<float>()};
    e.hasPosition = j[5].get<bool>();
    e.key = static_cast<KeyCode>(key);
    return true;
}
}  // namespace

nlohmann::ordered_json FrameToJson(const RecordedFrame& frame, const RecordedFrame* previous) {
    nlohmann::ordered_json j = {{"f", frame.frame}};
    // Two frames of equal length and size, the second numbered 8 and without events, leave just
    // {"f":8} for the second.
    if (!previous || previous->seconds != frame.seconds) j["dt"] = frame.seconds;
    if (!previous || previous->screen != frame.screen) j["size"] = {frame.screen.x, frame.screen.y};
    if (!frame.events.empty()) {
        nlohmann::ordered_json& events = j["e"] = nlohmann::ordered_json::array();
        for (const InputEvent& e : frame.events) events.push_back(EventToJson(e));
    }
    return j;
}

bool FrameFromJson(const json& j, const RecordedFrame* previous, RecordedFrame& frame, std::string& error) {
    if (!j.is_object() || !j.contains("f") || !j["f"].is_number_integer()) {
        error = "a frame needs its number \"f\"";
        return false;
    }
    // `previous` must not point to `frame`, as this reset would wipe the values about to be
    // inherited. After a later failure `frame` is left partly filled.
    frame = RecordedFrame{};
    frame.frame = j["f"].get<int64_t>();
    if (previous) {
        frame.seconds = previous->seconds;
        frame.screen = previous->screen;
    }
    if (j.contains("dt")) {
        if (!j["dt"].is_number() || j["dt"].get<double>() < 0) {
            error = "\"dt\" is a frame length in seconds";
            return false;
        }
        frame.seconds = j["dt"].get<double>();
    } else if (!previous) {
        error = "the first frame needs its length \"dt\"";
        return false;
    }
    if (j.contains("size")) {
        const json& size = j["size"];
        if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer()) {
            error = "\"size\" is [width, height] in pixels";
            return false;
        }
        frame.screen = {size[0].get<int>(), size[1].get<int>()};
    }
    if (j.contains("e")) {
        if (!j["e"].is_array()) {
            error = "\"e\" is a list of input events";
            return false;
        }
        for (const json& event : j["e"]) {
            InputEvent e;
            if (!EventFromJson(event, e)) {
                error = "an input event is [type, device, pointer, x, y, hasPosition, key]";
                return false;
            }
            frame.events.push_back(e);
        }
    }
    return true;
}

void ReplayInput::Poll(const InputFrame& frame, std::vector<InputEvent>& out) {
    while (next_ < frames_.size() && frames_[next_].frame < frame.frame) ++next_;
    // next_ only moves forward, so frames must be polled in rising order. With frames 3 and 5
    // recorded, polling 4 skips 3 and gives nothing, and polling 5 gives its events.
    if (next_ < frames_.size() && frames_[next_].frame == frame.frame)
        out.insert(out.end(), frames_[next_].events.begin(), frames_[next_].events.end());
}

}  // namespace engine

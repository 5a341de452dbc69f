#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/input/InputSource.h"

namespace engine {

// The input of one engine frame as its sources gave it, with the frame's length (what was passed to
// Engine::Step) and the size of the game's picture, which pointer positions are measured in.
struct RecordedFrame {
    int64_t frame = 0;
    double seconds = 0;
    glm::ivec2 screen{0};
    std::vector<InputEvent> events;
};

// One JSON object per frame: {"f":F,"dt":S,"size":[W,H],"e":[...]}. "dt" and "size" are left out while
// they stay what the frame before had; `previous` is that frame (null for the first).
nlohmann::ordered_json FrameToJson(const RecordedFrame& frame, const RecordedFrame* previous);
// Reads what FrameToJson wrote; what is left out is taken from `previous`. False with `error` when the
// object is not a frame.
bool FrameFromJson(const nlohmann::json& j, const RecordedFrame* previous, RecordedFrame& frame, std::string& error);

// Plays recorded frames back: each poll hands out exactly the events recorded for the frame polled.
class ReplayInput : public InputSource {
public:
    explicit ReplayInput(std::span<const RecordedFrame> frames) : frames_(frames) {}
    void Poll(const InputFrame& frame, std::vector<InputEvent>& out) override;

private:
    std::span<const RecordedFrame> frames_;  // by frame number, owned by the caller
    size_t next_ = 0;
};

}  // namespace engine

/*
 * Writes recorded input frames to JSON and reads them back, then plays the result through a replay
 * source. Each frame is encoded and decoded relative to the one before it, so frames must be
 * handled in order, with no predecessor for the first. A second test feeds in malformed JSON and
 * expects a refusal with an error text.
 */
#include <gtest/gtest.h>

#include "platform/input/InputRecording.h"

using namespace engine;

namespace {
InputEvent Touch(InputEvent::Type type, glm::vec2 at, int64_t finger = 0) {
    InputEvent e;
    e.type = type;
    e.pointer = finger;
    e.position = at;
    return e;
}
}  // namespace

// A frame's length and picture size are written when they change and carried over when left out; events
// come back exactly, positions to the last bit.
TEST(InputRecording, FramesComeBackAsTheyWere) {
    InputEvent key;
    key.type = InputEvent::Type::KeyDown;
    key.key = KeyCode::F;
    // A release that carries no position, from a mouse instead of the default device, so the
    // position flag and the device must both survive the round trip.
    InputEvent release = Touch(InputEvent::Type::PointerUp, {}, 3);
    release.hasPosition = false;
    release.device = InputEvent::Device::Mouse;
    // The second frame repeats the length and size of the first and has no events, so its number
    // is all that gets written. The third changes both and must write them again.
    const std::vector<RecordedFrame> frames = {
        {1, 1.0 / 60, {720, 1280}, {Touch(InputEvent::Type::PointerDown, {360.123457f, 0.1f})}},
        {2, 1.0 / 60, {720, 1280}, {}},
        {3, 0.0478, {388, 691}, {key, release}},
    };
    std::vector<RecordedFrame> back;
    for (size_t i = 0; i < frames.size(); ++i) {
        const nlohmann::ordered_json j = FrameToJson(frames[i], i ? &frames[i - 1] : nullptr);
        if (i == 1) {
            EXPECT_EQ(j.dump(), R"({"f":2})");
        }
        RecordedFrame frame;
        std::string error;
        // Decodes against the previously decoded frame, not the original, as a real reader would.
        // A carry-over mistake would therefore spread into later frames and show up below.
        ASSERT_TRUE(FrameFromJson(nlohmann::json::parse(j.dump()), back.empty() ? nullptr : &back.back(), frame, error))
            << error;
        back.push_back(frame);
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(back[i].frame, frames[i].frame);
        EXPECT_EQ(back[i].seconds, frames[i].seconds);
        EXPECT_EQ(back[i].screen, frames[i].screen);
        ASSERT_EQ(back[i].events.size(), frames[i].events.size());
        for (size_t e = 0; e < frames[i].events.size(); ++e) {
            const InputEvent &a = back[i].events[e], &b = frames[i].events[e];
            EXPECT_TRUE(a.type == b.type && a.device == b.device && a.pointer == b.pointer &&
                        a.position == b.position && a.hasPosition == b.hasPosition && a.key == b.key)
                << "frame " << i << " event " << e;
        }
    }

    // Frame 1 is never polled, and its touch does not turn up late at frame 2. Poll appends to the
    // list, so the count staying at 2 after frame 4 means that nothing was added.
    ReplayInput replay(back);
    std::vector<InputEvent> out;
    replay.Poll({2}, out);
    EXPECT_TRUE(out.empty());
    replay.Poll({3}, out);
    EXPECT_EQ(out.size(), 2u);
    replay.Poll({4}, out);
    EXPECT_EQ(out.size(), 2u) << "nothing after the last frame";
}

// A valid previous frame is supplied, so a left-out length or size is not the reason for a
// refusal. Each text breaks something of its own, such as a missing frame number, a negative
// length, a size with one number, or an event with six entries instead of seven.
TEST(InputRecording, WhatIsNotAFrameIsRefused) {
    const RecordedFrame previous{1, 0.01, {720, 1280}, {}};
    for (const char* text : {R"({"dt":0.01})", R"({"f":2,"dt":-1})", R"({"f":2,"size":[1]})", R"({"f":2,"e":{}})",
                             R"({"f":2,"e":[[0,0,0,1,1,true]]})", R"({"f":2,"e":[[0,7,0,1,1,true,0]]})",
                             R"({"f":2,"e":[[3,0,0,1,1,true,250]]})"}) {
        RecordedFrame frame;
        std::string error;
        EXPECT_FALSE(FrameFromJson(nlohmann::json::parse(text), &previous, frame, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

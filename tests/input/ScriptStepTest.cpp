/*
 * Parses one-line input steps into a scripted source and checks the events that come out. Good
 * steps are polled frame by frame and turned into short strings for comparison; malformed ones
 * must return false, give an error and leave the script empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/ScriptSteps.h"

using namespace engine;

namespace {

// Every event of a script up to frame 100, written as "frame:what", points in the input's bottom-left space.
std::vector<std::string> Events(ScriptedInput& input) {
    std::vector<std::string> out;
    // Starts at 0 because a step may name frame 0. Polling uses the script up, so an input can be
    // listed only once.
    for (int64_t frame = 0; frame <= 100; ++frame) {
        std::vector<InputEvent> due;
        input.Poll({frame}, due);
        for (const InputEvent& e : due) {
            std::string s = std::to_string(frame) + ":";
            switch (e.type) {
                case InputEvent::Type::PointerDown: s += "down"; break;
                case InputEvent::Type::PointerMove: s += "move"; break;
                case InputEvent::Type::PointerUp: s += "up"; break;
                case InputEvent::Type::KeyDown: s += "key down " + std::to_string(static_cast<int>(e.key)); break;
                case InputEvent::Type::KeyUp: s += "key up"; break;
            }
            // Relies on the pointer types coming before the key types in the enum. Coordinates are
            // cut to whole numbers, which is why 10.5 is expected as 10.
            if (e.type <= InputEvent::Type::PointerUp)
                s += " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                     std::to_string(static_cast<int>(e.position.y));
            out.push_back(s);
        }
    }
    return out;
}

struct GoodStep {
    const char* step;
    std::vector<std::string> events;
};

// A screen 1280 pixels tall: a point y pixels below the top edge is 1280 - y above the bottom one.
TEST(ScriptStep, TurnsTopLeftPointsIntoInputEvents) {
    const std::string keyF = std::to_string(static_cast<int>(KeyCode::F));
    // The drag from frame 10 to 13 has three equal parts of 100 pixels each way, its last point
    // coming with the release. Between neighbouring frames, as in 7-8, there is no room for a
    // move.
    const GoodStep cases[] = {
        {"F@40", {"40:key down " + keyF, "41:key up"}},
        {"360,160@9", {"9:down 360,1120", "10:up 360,1120"}},
        {"0,0@0", {"0:down 0,1280", "1:up 0,1280"}},
        {"10.5,1280@3", {"3:down 10,0", "4:up 10,0"}},
        {"100,600>400,300@10-13", {"10:down 100,680", "11:move 200,780", "12:move 300,880", "13:up 400,980"}},
        {"5,5>5,5@7-8", {"7:down 5,1275", "8:up 5,1275"}},
    };
    for (const GoodStep& c : cases) {
        ScriptedInput input;
        std::string error;
        EXPECT_TRUE(AddScriptStep(c.step, 1280, input, error)) << c.step << ": " << error;
        EXPECT_EQ(Events(input), c.events) << c.step;
    }
}

TEST(ScriptStep, RefusesMalformedStepsAndAddsNothing) {
    // A drag has to end on a later frame than it starts, so both 5-5 and 6-5 are refused, and a
    // plain tap takes no frame range.
    for (const char* step :
         {"",          "F",           "F@",          "F@x",       "F@-1",     "f@3",         "FF@3",
          "Space@3",   "1,@3",        ",2@3",        "1,2@",      "1,2",      "1;2@3",       "1,2x@3",
          "1,2>3,4@5", "1,2>3,4@5-5", "1,2>3,4@6-5", "1,2>3@5-6", ">3,4@5-6", "1,2>3,4@5-x", "1,2@3-4"}) {
        ScriptedInput input;
        std::string error;
        EXPECT_FALSE(AddScriptStep(step, 1280, input, error)) << '"' << step << '"';
        EXPECT_FALSE(error.empty()) << step;
        // Nothing may be left scheduled, even when the first part of a step was readable.
        EXPECT_TRUE(input.Finished()) << step;
    }
}

}  // namespace

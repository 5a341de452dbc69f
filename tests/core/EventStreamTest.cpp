/*
 * Checks the JSON text of event lines and when they reach a file. Format turns a frame, a time, a
 * name and a list of fields into one line, which the first test compares as a string. The second
 * test goes through Open, Emit and Close and reads the file back whole; events emitted outside
 * that span must leave no trace in it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"

using engine::EventStream;

TEST(EventStream, LinesKeepFieldOrderAndShortestNumbers) {
    // The float 0.1f must come out as 0.1, without the extra digits it gains as a double. NaN and
    // infinity become null because JSON has no number for them.
    struct Case {
        std::string line, expected;
    } cases[] = {
        {EventStream::Format(12, 0.2, "shot", {{"gun", 1}, {"value", 0.1f}, {"bullets", size_t{4}}}),
         R"({"frame":12,"t":0.2,"event":"shot","gun":1,"value":0.1,"bullets":4})"},
        {EventStream::Format(0, 0, "win", {}), R"({"frame":0,"t":0,"event":"win"})"},
        {EventStream::Format(3, 1.5, "money", {{"source", "gate \"x\"\n"}, {"double", true}}),
         R"({"frame":3,"t":1.5,"event":"money","source":"gate \"x\"\n","double":true})"},
        {EventStream::Format(1, 0, "bad", {{"nan", std::nanf("")}, {"inf", INFINITY}, {"neg", -2.5}}),
         R"({"frame":1,"t":0,"event":"bad","nan":null,"inf":null,"neg":-2.5})"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST(EventStream, WritesOneLinePerEventOnlyWhileOpen) {
    engine::Engine fresh;  // the clock at frame 0, whatever ran before
    const std::string path = testing::TempDir() + "events.jsonl";
    EventStream::Emit("before");  // nothing open: dropped
    std::string error;
    ASSERT_TRUE(EventStream::Open(path, error)) << error;
    EventStream::Emit("a", {{"n", 1}});
    EventStream::Emit("b");
    // Closing comes before the read so that both lines are in the file by then.
    EventStream::Close();
    EventStream::Emit("after");
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{\"frame\":0,\"t\":0,\"event\":\"a\",\"n\":1}\n{\"frame\":0,\"t\":0,\"event\":\"b\"}\n");
    EXPECT_FALSE(EventStream::Open("/nonexistent-dir/x.jsonl", error));
    EXPECT_NE(error.find("/nonexistent-dir/x.jsonl"), std::string::npos);
}

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

// The replay runs under an allocator set to hand out memory in another order and to fill what it hands out,
// so a game that depends on heap addresses or on memory it never wrote shows a different run.
const char* kOtherHeap =
    "GLIBC_TUNABLES=glibc.malloc.tcache_count=0:glibc.malloc.mmap_threshold=512:glibc.malloc.perturb=165";

class Sessions : public ::testing::Test {
public:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("muzzle-replay-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static size_t Count(const std::string& text, const std::string& what) {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    // The game's program on the test's data folder; its exit status and what it printed.
    std::pair<int, std::string> Run(const std::string& args, const std::string& environment = "") const {
        const std::string command =
            environment + " " + MUZZLE_GAME_BINARY + " --data-dir " + Path("data") + " " + args + " 2>&1";
        return RunProgram(command);
    }

    fs::path dir_;
};

}  // namespace

// From a record two levels on, the autopilot plays three levels and a scripted tap lands mid-run; the
// replay, in another process with another heap, starts from that record and writes the same events. The
// player's record is left as the session left it.
TEST_F(Sessions, AHeadlessSessionReplaysToTheSameEvents) {
    ASSERT_EQ(Run("--headless --autoplay --levels 2").first, 0);
    const auto [recorded, output] =
        Run("--headless --autoplay --levels 3 --seed 7 --sample Limit=no --sample Gun=yes --script 360,900@400 "
            "--record-input " + Path("session") + " --events " + Path("recorded.jsonl"));
    ASSERT_EQ(recorded, 0) << output;
    EXPECT_NE(Read(Path("session")).find(R"("samples":["Limit=no","Gun=yes"])"), std::string::npos);
    const std::string record = Read(dir_ / "data/save.data");

    const auto [replayed, replayOutput] =
        Run("--headless --replay " + Path("session") + " --events " + Path("replayed.jsonl"), kOtherHeap);
    EXPECT_EQ(replayed, 0) << replayOutput;
    const std::string events = Read(Path("recorded.jsonl"));
    EXPECT_EQ(Count(events, "\"level_end\""), 3u);
    EXPECT_NE(events.find(R"("event":"level_end","level":3,)"), std::string::npos) << "it began at the third level";
    EXPECT_EQ(Read(Path("replayed.jsonl")), events);
    EXPECT_EQ(Read(dir_ / "data/save.data"), record);
}

// The window steps real frame times and its picture has the display's size, which the recording keeps; a
// headless session has fixed frames at 720 x 1280. Each replays to the same events in either front end.
TEST_F(Sessions, WindowAndHeadlessSessionsReplayToTheSameEventsInBothFrontEnds) {
    const char* sessions[] = {
        "--autoplay --frames 300",
        "--headless --frames 300 --script 360,1145@90 --script '360,900>300,900@140-160'",
    };
    for (const char* session : sessions) {
        const auto [recorded, output] =
            Run(std::string(session) + " --record-input " + Path("session") + " --events " + Path("recorded.jsonl"));
        ASSERT_EQ(recorded, 0) << session << ": " << output;
        const std::string events = Read(Path("recorded.jsonl"));
        ASSERT_NE(events.find("\"run_start\""), std::string::npos) << session << ": play was pressed";

        EXPECT_EQ(Run("--replay " + Path("session") + " --events " + Path("window.jsonl")).first, 0);
        EXPECT_EQ(
            Run("--headless --replay " + Path("session") + " --events " + Path("headless.jsonl"), kOtherHeap).first, 0);
        EXPECT_EQ(Read(Path("window.jsonl")), events) << session;
        EXPECT_EQ(Read(Path("headless.jsonl")), events) << session;
    }
}

// The road's trees and rocks take their kind, turn, size and colour from the seeded random numbers; the
// events do not show them, a picture does.
TEST_F(Sessions, AReplayDrawsTheSamePicture) {
    ASSERT_EQ(Run("--screenshot " + Path("recorded.png") + " --frames 200 --script 360,1145@90 --record-input " +
                  Path("session"))
                  .first,
              0);
    EXPECT_EQ(Run("--replay " + Path("session") + " --screenshot " + Path("replayed.png"), kOtherHeap).first, 0);
    const std::string picture = Read(Path("recorded.png"));
    EXPECT_GT(picture.size(), 10000u);
    EXPECT_TRUE(Read(Path("replayed.png")) == picture) << "the pictures differ";
}

TEST_F(Sessions, AReplayOfChangedContentWarnsAndPlaysOn) {
    fs::copy(MUZZLE_CONTENT_DIR, dir_ / "content", fs::copy_options::recursive);
    const std::string content = " --content-dir " + Path("content");
    ASSERT_EQ(Run("--headless --autoplay --levels 1 --record-input " + Path("session") + " --events " +
                  Path("recorded.jsonl") + content)
                  .first,
              0);
    std::ofstream(dir_ / "content/Resources/SettingsData.json", std::ios::app) << "\n";
    const auto [status, output] =
        Run("--headless --replay " + Path("session") + " --events " + Path("replayed.jsonl") + content);
    EXPECT_EQ(status, 0);
    EXPECT_NE(output.find("the content has changed since the recording"), std::string::npos) << output;
    EXPECT_EQ(Read(Path("replayed.jsonl")), Read(Path("recorded.jsonl")));
}

TEST_F(Sessions, WhatIsNotARecordingIsRefused) {
    const std::string header =
        R"({"recording":"muzzlerush input","version":1,"seed":1,"content":"","size":[720,1280],"files":{}})"
        "\n";
    const struct {
        std::string text, message;
    } cases[] = {
        {"", "cannot read the input recording"},
        {"{\"seed\":1}\n", "is not an input recording"},
        {R"({"recording":"muzzlerush input","version":9,"files":{}})", "another version"},
        {header + "{\"f\":1,\"dt\":0.01}\n{\"f\":3}\n", "frames follow one another"},
        {header + "{\"f\":1}\n", "the first frame needs its length"},
        {header + "{\"f\":1,\"dt\":0.01,\"e\":[[9,0,0,1,1,true,0]]}\n", "an input event is"},
        {R"({"recording":"muzzlerush input","version":1,"files":{"../x":""}})", "not one the game reads"},
        {R"({"recording":"muzzlerush input","version":1,"seed":"one","files":{}})", "a damaged input recording"},
    };
    for (const auto& c : cases) {
        std::ofstream(Path("session"), std::ios::trunc) << c.text;
        const auto [status, output] = Run("--headless --replay " + Path("session"));
        EXPECT_EQ(status, 1) << c.text;
        EXPECT_NE(output.find(c.message), std::string::npos) << c.text << ": " << output;
    }
}

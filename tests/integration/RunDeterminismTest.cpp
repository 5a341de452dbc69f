// Two runs of the real first level with the same seed and the same drags write the same game events, and the
// level scene comes up the same wherever its content lands on the heap.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSession.h"
#include "framework/BA.h"
#include "framework/Defines.h"
#include "framework/PanelManager.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/sdk/AbTest.h"

using namespace BaseAssets;
namespace fs = std::filesystem;

namespace {

constexpr int kRunFrames = 1320;  // 22 s: the whole first level, to the finish

struct PlayedRun {
    std::vector<std::string> events;
    std::vector<float> runnerX;  // sampled every 30 frames
    glm::vec3 runnerEnd{0};
};

// One program start in a fresh data folder: wait for the menu, press play, steer with a few drags.
PlayedRun PlayRun(uint32_t seed, const fs::path& dataDir) {
    fs::remove_all(dataDir);
    Defines::SetDataDirectory(dataDir);
    engine::AbTest::Reset();
    engine::AbTest::SetOverride("Limit=no");
    BA::ResetAll();
    PlayedRun run;
    {
        engine::Engine engine;
        auto& input = engine.System<engine::InputSystem>().AddSource<engine::ScriptedInput>();
        engine::Random::InitState(seed);
        engine::EventStream::CaptureTo(&run.events);
        engine::MountContent(MUZZLE_CONTENT_DIR);
        engine::SceneManager::LoadSceneNow(0);
        for (int i = 0; i < 600 && !(BA::gameStatus == BA::GameStatus::Start && PanelManager::manager); ++i)
            engine.Step(1.0 / 60);
        engine.StepFrames(30, 1.0 / 60);  // the fade-in
        EXPECT_EQ(BA::gameStatus, BA::GameStatus::Start);
        PanelManager::manager->PlayGame();
        const int64_t now = engine::Time::frameCount();
        input.Drag(now + 30, {360, 900}, {520, 900}, 20)
            .Drag(now + 120, {520, 900}, {120, 880}, 40)
            .Drag(now + 300, {300, 900}, {420, 900}, 15)
            .Drag(now + 500, {420, 900}, {260, 900}, 30);
        engine::SceneObject* runner = engine.FindObject("Runner");
        EXPECT_TRUE(runner);
        for (int i = 0; i < kRunFrames; ++i) {
            engine.Step(1.0 / 60);
            if (runner && i % 30 == 0) run.runnerX.push_back(runner->transform().position().x);
        }
        if (runner) run.runnerEnd = runner->transform().position();
        engine::EventStream::CaptureTo(nullptr);
    }
    BA::ResetAll();
    engine::Resources::Clear();
    Defines::SetDataDirectory({});
    engine::AbTest::Reset();
    fs::remove_all(dataDir);
    return run;
}

int Count(const std::vector<std::string>& events, const std::string& name) {
    int n = 0;
    for (const std::string& line : events) n += line.find("\"event\":\"" + name + "\"") != std::string::npos;
    return n;
}

TEST(RunDeterminism, SameSeedAndDragsWriteTheSameEvents) {
    const fs::path dir = fs::temp_directory_path() / ("muzzle-determinism-" + std::to_string(::getpid()));
    const PlayedRun first = PlayRun(42, dir);
    const PlayedRun second = PlayRun(42, dir);
    ASSERT_GT(Count(first.events, "run_start"), 0) << "the run never started";
    EXPECT_GT(Count(first.events, "shot"), 10) << "the guns did not fire";
    EXPECT_EQ(Count(first.events, "win") + Count(first.events, "lose"), 1)
        << "the run reached neither the finish nor a block of the field";
    const auto [left, right] = std::minmax_element(first.runnerX.begin(), first.runnerX.end());
    ASSERT_NE(left, first.runnerX.end());
    EXPECT_GT(*right - *left, 1) << "the drags did not steer the runner";
    ASSERT_EQ(first.events.size(), second.events.size());
    for (size_t i = 0; i < first.events.size(); ++i) ASSERT_EQ(first.events[i], second.events[i]) << "line " << i;
    EXPECT_EQ(first.runnerX, second.runnerX);
    EXPECT_EQ(first.runnerEnd, second.runnerEnd);
}

// Every object of the level scene once the menu is up, in hierarchy order: its name, whether it is shown and
// where it stands, so a different prop picked, turned or scaled by the random look scripts shows as a line.
// `heapNoise` blocks of mixed sizes, every other one freed, are made first so that the content lands at other
// heap addresses.
std::vector<std::string> LevelLayout(const std::string& level, int heapNoise) {
    std::vector<std::unique_ptr<char[]>> noise;
    for (int i = 0; i < heapNoise; ++i) noise.emplace_back(new char[static_cast<size_t>(16 + (i * 37) % 500)]);
    for (size_t i = 0; i < noise.size(); i += 2) noise[i].reset();
    integration::GameSession session({.levelTemplate = level,
                                      .samples = {"Limit=no", "Gun=no"},  // the A/B draw is a fresh one per start
                                      .beforeLoad = [] { engine::Random::InitState(7); }});
    EXPECT_TRUE(session.InMenu());
    std::vector<std::string> out;
    session.engine().ForEachObject(true, [&](engine::SceneObject& o) {
        const glm::vec3 p = o.transform().position(), s = o.transform().lossyScale();
        const glm::quat r = o.transform().rotation();
        char line[200];
        std::snprintf(line, sizeof line, " %d %a %a %a | %a %a %a %a | %a %a %a", o.activeSelf(), p.x, p.y, p.z, r.w,
                      r.x, r.y, r.z, s.x, s.y, s.z);
        std::string path = o.name();
        for (const engine::Transform* t = o.transform().parent(); t; t = t->parent())
            path = t->gameObject().name() + "/" + path;
        out.push_back(path + line);
    });
    return out;
}

TEST(RunDeterminism, PropsPickedAreTheSameWhereverTheContentLandsOnTheHeap) {
    for (const char* level : {"Level 1", "Level 6"}) {
        const std::vector<std::string> first = LevelLayout(level, 0), second = LevelLayout(level, 3000);
        ASSERT_GT(first.size(), 100u) << level;
        ASSERT_EQ(first.size(), second.size()) << level;
        const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin());
        EXPECT_EQ(a == first.end() ? "" : *a, b == second.end() ? "" : *b) << level;
    }
}

}  // namespace

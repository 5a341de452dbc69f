// The placement phase on the shipped levels: the autopilot collects road bullets, the runner reaches the
// collector, and the magazine leaves it with the ammo the placement gave it, by itself or by the finger.
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "ammo/Ammo.h"
#include "ammo/BulletCollector.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "app/Autopilot.h"
#include "camera/MainCamera.h"
#include "framework/BA.h"
#include "framework/GameManager.h"
#include "integration/GameSession.h"
#include "midgame/MidGame.h"
#include "platform/render/Camera.h"

using BaseAssets::BA;
using integration::GameSession;
using integration::json;

namespace {

std::vector<float> LiveValues() {
    const Magazine& magazine = *MagazineManager::Instance->Magazine1();
    std::vector<float> values;
    for (int i = 0; i < magazine.ammoRepeat; ++i) values.push_back(magazine.Ammos()[static_cast<size_t>(i)]->Value());
    return values;
}

std::vector<float> Floats(const json& list) { return list.get<std::vector<float>>(); }

// The automatic placement on plain values: each collected ammo, in row order, takes the weakest live slot not
// yet taken (the earliest among equals) when it is stronger than it.
std::vector<float> PlacedByRule(std::vector<float> slots, const std::vector<float>& collected) {
    std::vector<bool> taken(slots.size(), false);
    for (const float ammo : collected) {
        int weakest = -1;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i)
            if (!taken[static_cast<size_t>(i)] && (weakest < 0 || slots[static_cast<size_t>(i)] < slots[static_cast<size_t>(weakest)]))
                weakest = i;
        if (weakest < 0) break;
        if (slots[static_cast<size_t>(weakest)] < ammo) {
            slots[static_cast<size_t>(weakest)] = ammo;
            taken[static_cast<size_t>(weakest)] = true;
        }
    }
    return slots;
}

std::vector<float> Sorted(std::vector<float> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// A shipped level played by the autopilot up to and through its placement phase.
class PlacementRun : public GameSession {
public:
    explicit PlacementRun(const char* level) : GameSession({.levelTemplate = level}), pilot_(finger()) {}

    bool PlayUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            pilot_.Update();
            Run(1);
        }
        return done();
    }
    static bool InPhase() { return MidGame::Instance && MidGame::Instance->IsActive; }

    // Up to the collector: the magazine then and the values of the bullets that reached the row, in row order.
    void ReachCollector() {
        ASSERT_TRUE(PlayUntil(InPhase, 60 * 60)) << "no placement phase";
        before = LiveValues();
        for (const json& e : Events("collector_enter"))
            if (e["placed"]) collected.push_back(e["value"]);
        ASSERT_FALSE(collected.empty());
        const BulletCollector& collector = *MidGame::Instance->bulletCollector;
        for (size_t i = 0; i < collected.size(); ++i)
            EXPECT_EQ(collector.Ammos()[i]->Value(), collected[i]) << "slot " << i << " had landed in the row";
    }
    json LeaveCollector() {
        EXPECT_TRUE(PlayUntil([] { return !InPhase(); }, 60 * 30)) << "the phase never ended";
        const auto leave = Events("collector_leave");
        EXPECT_EQ(leave.size(), 1u);
        return leave.empty() ? json() : leave[0];
    }

    std::vector<float> before, collected;

private:
    Autopilot pilot_;
};

TEST(MidGameIntegration, AutomaticPlacementPutsTheStrongerCollectedAmmoIntoTheWeakestSlots) {
    PlacementRun run("Level 2");
    ASSERT_TRUE(run.Play());
    ASSERT_TRUE(BaseAssets::GameManager::Instance->AutoLocate);
    run.ReachCollector();
    const json leave = run.LeaveCollector();

    const std::vector<float> expected = PlacedByRule(run.before, run.collected);
    ASSERT_NE(expected, run.before) << "the level's bullets should be worth placing";
    EXPECT_EQ(Floats(leave["magazine"]), expected);
    EXPECT_EQ(LiveValues(), expected);
    EXPECT_TRUE(run.Events("tutorial").empty());
    EXPECT_FALSE(BA::SaveData.ammoPlacingLearned);
}

TEST(MidGameIntegration, ByHandTheTutorialTeachesTheFirstDragAndTheMagazineKeepsItsStrongestAmmo) {
    PlacementRun run("Level 3");
    ASSERT_TRUE(run.Play());
    ASSERT_FALSE(BA::SaveData.ammoPlacingLearned);
    run.ReachCollector();
    EXPECT_FALSE(BaseAssets::GameManager::Instance->AutoLocate);
    run.Run(2);
    ASSERT_EQ(run.Count(R"("event":"tutorial","step":"shown")"), 1);
    const json leave = run.LeaveCollector();

    // Every swap took a collected ammo into the slot the finger brought it to.
    std::vector<float> swapped = run.before;
    const auto swaps = run.Events("swap");
    ASSERT_FALSE(swaps.empty());
    for (const json& swap : swaps) {
        const int slot = swap["slot"];
        EXPECT_EQ(swapped[static_cast<size_t>(slot)], swap["from"].get<float>());
        EXPECT_NE(std::find(run.collected.begin(), run.collected.end(), swap["to"].get<float>()), run.collected.end());
        swapped[static_cast<size_t>(slot)] = swap["to"];
    }
    EXPECT_EQ(Floats(leave["magazine"]), swapped);
    // The autopilot drags the strongest ammo onto the weakest slot while that gains: the magazine keeps the
    // strongest of its own and the collected ammo.
    std::vector<float> pool = run.before;
    pool.insert(pool.end(), run.collected.begin(), run.collected.end());
    pool = Sorted(pool);
    EXPECT_EQ(Sorted(swapped), std::vector<float>(pool.end() - static_cast<long>(run.before.size()), pool.end()));

    // The first manual swap teaches the gesture for good: once in the stream, and in the saved record.
    const auto tutorial = run.Events("tutorial");
    ASSERT_EQ(tutorial.size(), 2u);
    EXPECT_EQ(tutorial[1]["step"], "learned");
    EXPECT_EQ(tutorial[1]["frame"], swaps[0]["frame"]);
    ASSERT_TRUE(run.PlayUntil([] { return BA::gameStatus == BA::GameStatus::Win; }, 60 * 60));
    BA::SaveData.ammoPlacingLearned = false;
    BA::Load();
    EXPECT_TRUE(BA::SaveData.ammoPlacingLearned);
}

TEST(MidGameIntegration, AFingerCarriesACollectedAmmoAtTheMagazinesHeightStepByStepIntoTheSlot) {
    GameSession game({.levelTemplate = "Level 3"});
    ASSERT_TRUE(game.Play());
    ASSERT_TRUE(game.RunUntil(PlacementRun::InPhase, 60 * 40));  // straight down the middle
    game.Run(40);                                                 // the stand is set up
    const engine::Camera& camera = *MainCamera::Instance->Cam();
    const Magazine& magazine = *MagazineManager::Instance->Magazine1();
    Ammo& ammo = *MidGame::Instance->bulletCollector->Ammos()[0];
    // The live slot nearest the row: no other slot lies on the way to it.
    int nearest = 0;
    float lowestSlot = std::numeric_limits<float>::infinity();
    for (int i = 0; i < magazine.ammoRepeat; ++i) {
        const glm::vec3 at = magazine.Ammos()[static_cast<size_t>(i)]->transform().position();
        if (at.z < magazine.Ammos()[static_cast<size_t>(nearest)]->transform().position().z) nearest = i;
        lowestSlot = std::min(lowestSlot, at.y);
    }
    const Ammo& slot = *magazine.Ammos()[static_cast<size_t>(nearest)];
    const float collected = ammo.Value(), replaced = slot.Value();
    ASSERT_LT(replaced, collected);

    const glm::vec2 from(camera.WorldToScreenPoint(ammo.transform().position()));
    const glm::vec2 to(camera.WorldToScreenPoint(slot.transform().position()));
    const int steps = 30;
    const int64_t start = game.Now() + 1;
    game.finger().Press(start, from);
    for (int k = 1; k <= steps; ++k) game.finger().Move(start + k, glm::mix(from, to, static_cast<float>(k) / steps));
    game.finger().Release(start + steps + 2);
    game.Run(1);
    int stuck = 0;
    glm::vec3 last = ammo.transform().position();
    for (int k = 1; k <= steps && game.Events("swap").empty(); ++k) {
        game.Run(1);
        const glm::vec3 now = ammo.transform().position();
        if (now == last) ++stuck;
        EXPECT_GE(now.y, lowestSlot - 1e-3f) << "step " << k;
        last = now;
    }
    EXPECT_EQ(stuck, 0) << "every step of the finger moves the ammo";
    const auto swaps = game.Events("swap");
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0]["slot"], nearest);
    EXPECT_EQ(slot.Value(), collected);
    EXPECT_EQ(ammo.Value(), replaced);
}

}  // namespace

// Evolution on the shipped levels: shooting a tower or a target sends evolution bullets into the bar and takes
// the weapon to its next model; the autopilot gets there within the first four levels.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LevelLoop.h"
#include "evolution/EvolutionBulletCounter.h"
#include "framework/BA.h"
#include "framework/Defines.h"
#include "integration/GameSession.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/sdk/AbTest.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"
#include "weapons/ItemManager.h"

using integration::GameSession;

namespace {

// Adds up `field` over the events; an empty `name` takes them all, and an empty list gives 0. The
// name test comes second in the `||`, so events without a "name" are fine as long as none is asked
// for: `[]` on a const json needs the key to exist.
float Sum(const std::vector<integration::json>& events, const char* field, const std::string& name = "") {
    float sum = 0;
    for (const auto& e : events)
        if (name.empty() || e["name"] == name) sum += e[field].get<float>();
    return sum;
}

TEST(EvolutionIntegration, ShootingATowerFliesItsBulletsIntoTheBarAndTheWeaponBecomesItsNextModel) {
    // This list replaces the session's default samples, so "Limit=no" has to be given again.
    GameSession game({.levelTemplate = "Level 2", .samples = {"Limit=no", "Gun=no"}});
    ASSERT_TRUE(game.Play());
    ItemManager& items = *ItemManager::Instance;
    ASSERT_EQ(items.CurrentItemIndex(), 0);
    // Read before the run, while item 0 is still the current one and "next" means item 1.
    const float next = items.NextItem()->BaseValues().Evolution;

    ASSERT_TRUE(game.RunTo(56, -1.75f));
    // Bullets may still be in flight at z 56, so they get up to 240 more frames, 4 seconds. The
    // result is not used here; the checks below decide.
    game.RunUntil([&] { return game.Emitted(R"("event":"model","index":1)"); }, 240);

    const std::string tower = "Evolution Tower 50 Left";
    // The joined piece reads "name":"Evolution Tower 50 Left","line", so it matches as text and
    // depends on "line" following "name" directly in the event.
    EXPECT_EQ(game.Count(R"("name":")" + tower + R"(","line")"), 4);
    const auto evolution = game.Events("evolution");
    ASSERT_FALSE(evolution.empty());
    EXPECT_GE(Sum(evolution, "points"), next);
    EXPECT_EQ(items.CurrentItemIndex(), 1);
    EXPECT_GE(items.CurrentEvolution(), next);
    // On the way the first model showed its pieces one by one.
    int shownPieces = 0;
    // Keeps the highest piece reported while model 0 was in hand; pieces of the next model are
    // left out.
    for (const auto& e : evolution)
        if (e["model"] == 0) shownPieces = std::max(shownPieces, e["piece"].get<int>());
    EXPECT_EQ(shownPieces, 2);
    ASSERT_TRUE(EvolutionBulletCounter::Instance);
    EXPECT_EQ(EvolutionBulletCounter::Instance->textMesh->text,
              "+" + Utils::LimitedFloatWithDot(EvolutionBulletCounter::Instance->currentValue, 1, true));
}

TEST(EvolutionIntegration, EveryPointOfDamageToATargetUpToItsLastBreakBecomesEvolution) {
    GameSession game({.levelTemplate = "Level 3"});
    ASSERT_TRUE(game.Play());
    ASSERT_TRUE(game.RunTo(56, -1.75f));
    game.Run(240);

    // The damage of every hit up to the one that broke the last ring, whatever it was split into.
    std::string target;
    float damage = 0, converted = 0;
    int breaks = 0;
    // Goes through the raw lines, not Events(), because the order of hits and breaks among each
    // other matters.
    for (const std::string& line : game.Lines()) {
        const integration::json e = integration::json::parse(line);
        if (e["event"] == "target_hit") {
            target = e["name"];
            damage += e["damage"].get<float>();
        } else if (e["event"] == "target_break") {
            // A snapshot of the running total, so hits after the last break do not count: hits of
            // 3 and 4, a break, then a hit of 2 leave `converted` at 7 and `damage` at 9.
            converted = damage;
            ++breaks;
        }
    }
    EXPECT_EQ(target, "Target Level 2");  // outside the "Limit" sample: the last alternative
    EXPECT_GT(breaks, 3);
    const float gained = Sum(game.Events("evolution"), "points");
    EXPECT_NEAR(gained, converted, 1e-3);
    EXPECT_NEAR(ItemManager::Instance->CurrentEvolution(), gained, 1e-3);
}

TEST(EvolutionIntegration, TheAutopilotReachesANewWeaponModelWithinTheFirstFourLevels) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("muzzle-evolution-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    BaseAssets::Defines::SetDataDirectory(dir);
    BaseAssets::BA::ResetAll();
    engine::AbTest::Reset();
    engine::AbTest::SetOverride("Limit=no");
    std::vector<std::string> lines;
    // The stream writes into `lines` through this pointer until capturing is switched off below,
    // so the vector is declared outside the engine's block.
    engine::EventStream::CaptureTo(&lines);
    std::vector<std::string> models;
    {
        // Lives in its own block, so the engine is gone before the shared state is reset and the
        // folder removed.
        engine::Engine engine;
        ASSERT_TRUE(engine::MountContent(MUZZLE_CONTENT_DIR));
        engine::SceneManager::LoadSceneNow(0);
        LevelLoop loop(engine, 1.0 / 60);
        for (int level = 1; level <= 4; ++level) {
            std::optional<LevelResult> result = loop.PlayLevel();
            ASSERT_TRUE(result) << "level " << level;
            models.push_back(result->model);
        }
    }
    engine::EventStream::CaptureTo(nullptr);
    int evolved = 0;
    for (const std::string& line : lines)
        if (line.find(R"("event":"model","index":1)") != std::string::npos) ++evolved;
    EXPECT_GT(evolved, 0);
    // Fails if all four levels reported "Pistol"; one level with another model is enough.
    EXPECT_NE(std::count(models.begin(), models.end(), "Pistol"), 4);

    BaseAssets::BA::ResetAll();
    engine::Resources::Clear();
    engine::AbTest::Reset();
    BaseAssets::Defines::SetDataDirectory({});
    fs::remove_all(dir);
}

}  // namespace

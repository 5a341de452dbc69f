// The autopilot plays the first three shipped levels through the real panels, as `--headless --autoplay` does,
// and the record on disk follows.
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/LevelLoop.h"
#include "framework/BA.h"
#include "framework/Defines.h"
#include "framework/SaveStore.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/sdk/AbTest.h"

using BaseAssets::BA;
namespace fs = std::filesystem;

TEST(AutopilotPlaysTheShippedLevels, EachOfTheFirstThreeEndsOnTheWinPanelAndTheRecordKeepsUp) {
    // The process id keeps test runs going on at the same time out of each other's saves. The
    // folder is cleared first in case an id comes round again.
    const fs::path dir = fs::temp_directory_path() / ("muzzle-autoplay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    BaseAssets::Defines::SetDataDirectory(dir);
    BA::ResetAll();
    engine::AbTest::Reset();
    engine::AbTest::SetOverride("Limit=no");
    // Kept outside the engine's block, so the results can be compared with the disk once the
    // engine is gone.
    std::vector<LevelResult> results;
    {
        engine::Engine engine;
        ASSERT_TRUE(engine::MountContent(MUZZLE_CONTENT_DIR));
        engine::SceneManager::LoadSceneNow(0);
        LevelLoop loop(engine, 1.0 / 60);
        for (int level = 1; level <= 3; ++level) {
            // An empty result means the level was not completed through its end panel, and going
            // on would make no sense.
            std::optional<LevelResult> result = loop.PlayLevel();
            ASSERT_TRUE(result) << "level " << level << " did not get through its end panel";
            EXPECT_EQ(result->level, level);
            EXPECT_EQ(result->templateName, "Level " + std::to_string(level));
            EXPECT_TRUE(result->winPanel) << "level " << level << " ended on " << result->result;
            EXPECT_TRUE(result->result == "finish" || result->result == "block") << result->result;
            EXPECT_GT(result->earned, 0) << "level " << level;
            // The best distance is a running maximum starting from 0: distances of 50, 40 and 60
            // would give 50, 50 and 60.
            EXPECT_EQ(result->best, std::max(result->distance, results.empty() ? 0.0f : results.back().best));
            results.push_back(*result);
        }
    }
    // Read back by a separate store after the engine has been destroyed, so the values come from
    // the files.
    const BaseAssets::SaveData saved = BaseAssets::SaveStore(dir).Load();
    EXPECT_EQ(saved.level, 3);
    EXPECT_FLOAT_EQ(saved.highScore, results.back().best);
    const auto money = saved.gameValues.Find(Value::Type::Money);
    // Two checks, as the entry may be absent or may hold a null pointer; the next line goes
    // through both.
    ASSERT_TRUE(money && *money);
    EXPECT_FLOAT_EQ((*money)->current, results.back().money);

    BA::ResetAll();
    engine::Resources::Clear();
    engine::AbTest::Reset();
    // Points the data directory back to its default before the folder is removed, so later tests
    // in this process do not use it.
    BaseAssets::Defines::SetDataDirectory({});
    fs::remove_all(dir);
}

/*
 * Picks and instantiates the level for the current progress. SetValues builds the list of level
 * numbers and takes the tutorial levels out once the record has passed its end; SpawnLevel then
 * chooses by override, fixed template or record, in that order. The record counts levels from 0,
 * the templates from 1.
 */
#include "framework/LevelManager.h"

#include <algorithm>

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/content/Resources.h"

namespace BaseAssets {

ENGINE_COMPONENT(LevelManager, "LevelManager") {
    t.Field("levelCount", &LevelManager::levelCount)
        .Field("tutorialLevels", &LevelManager::tutorialLevels)
        .Field("openThis", &LevelManager::openThis)
        .Field("openThisLevel", &LevelManager::openThisLevel)
        .Field("spawn", &LevelManager::spawn);
}

void LevelManager::OnCreate() { scr = this; }

void LevelManager::OnStart() {
    if (spawn) SpawnLevel();
}

void LevelManager::OnDestroy() {
    if (scr.get() == this) scr = nullptr;
    currentLevel = nullptr;
}

void LevelManager::SetValues() {
    if (levelCount > kMaxLevelCount) {
        engine::Log::Err("LevelManager: levelCount ", levelCount, " is more than ", kMaxLevelCount, "; using ",
                         kMaxLevelCount);
        levelCount = kMaxLevelCount;
    }
    levelCount = std::max(levelCount, 1);
    const int level = BA::SaveData.level;
    levelNumber = level + 1;
    // Appends, so this must run once per instance, on an empty list.
    for (int i = 1; i <= levelCount; ++i) lvlList.push_back(i);
    // With levelCount 5 and tutorial levels 1 and 2, records 0 to 4 play levels 1 to 5. From
    // record 5 on the list is 3, 4, 5.
    if (level >= static_cast<int>(lvlList.size())) {
        for (int tutorial : tutorialLevels) {
            auto it = std::find(lvlList.begin(), lvlList.end(), tutorial);
            if (it != lvlList.end()) lvlList.erase(it);
        }
        looped = true;
    }
    // In that example record 5 gives (5 - 2) / 3 = 1 and record 8 gives 2.
    if (looped && !lvlList.empty())
        loops = (level - static_cast<int>(tutorialLevels.size())) / static_cast<int>(lvlList.size());
}

void LevelManager::SpawnLevel() {
    SetValues();
    engine::Template* level = nullptr;
    if (!templateOverride.empty()) {
        // The name is tried under "Levels/" first, then as it stands.
        const std::string levels = "Levels/" + templateOverride;
        level =
            engine::Resources::Load<engine::Template>(engine::Resources::Exists(levels) ? levels : templateOverride);
    } else if (openThis && openThisLevel) {
        level = openThisLevel;
    } else {
        if (lvlList.empty()) {
            engine::Log::Error("LevelManager: no level left to play (every level is a tutorial level)");
            return;
        }
        int i = BA::SaveData.level;
        if (looped) i -= static_cast<int>(tutorialLevels.size());
        const int size = static_cast<int>(lvlList.size());
        // Record 5 becomes i = 3 and index 0, so level 3 follows level 5. The second modulo keeps
        // a negative i in range: -1 with three entries gives 2.
        levelName = lvlList[static_cast<size_t>(((i % size) + size) % size)];
        level = engine::Resources::Load<engine::Template>(LevelTemplateName(levelName));
    }
    obj = level;
    if (level) currentLevel = engine::Instantiate(level);
}

}  // namespace BaseAssets

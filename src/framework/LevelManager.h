#pragma once
#include <string>
#include <vector>

#include "platform/content/Template.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace BaseAssets {

// Spawns the level template of the current level: each template once, then the non-tutorial ones in a loop.
class LevelManager : public engine::Component {
public:
    static inline engine::Ref<LevelManager> scr;
    static inline engine::Ref<engine::SceneObject> currentLevel;
    // A level template to spawn instead of the record's level ("Sandbox" finds "Levels/Sandbox").
    static inline std::string templateOverride;

    // More level templates than anyone could make: a larger count is content gone wrong.
    static constexpr int kMaxLevelCount = 10000;
    static std::string LevelTemplateName(int level) { return "Levels/Level " + std::to_string(level); }

    int levelCount = 1;
    std::vector<int> tutorialLevels;
    bool openThis = false;
    engine::Template* openThisLevel = nullptr;
    std::vector<int> lvlList;
    bool spawn = true;
    bool looped = false;
    int levelNumber = 0;
    int levelName = 0;
    int loops = 0;
    engine::Template* obj = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void SetValues();
    void SpawnLevel();
};

}  // namespace BaseAssets

#include "app/ContentCheck.h"

#include <cstdio>
#include <filesystem>

#include "framework/LevelSceneCheck.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

int ValidateContent(const std::string& contentDir) {
    namespace fs = std::filesystem;
    engine::Engine engine;
    engine::Log::ResetCounts();
    if (!engine::MountContent(contentDir)) return 1;
    int scenes = 0, resources = 0;
    for (const std::string& path : engine.buildScenes()) {
        if (auto builder = engine.sceneLoader()->Begin(path)) {
            while (builder->Step(1 << 30) < 1.0f) {}
            const std::vector<engine::SceneObject*> roots = builder->TakeRoots();
            if (scenes > 0) BaseAssets::CheckLevelSceneManagers(path, roots);  // build index 0 is the loading scene
            for (engine::SceneObject* root : roots) delete root;
        }
        ++scenes;
    }
    const fs::path root = engine::Resources::Root();
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        engine::Resources::LoadAny(fs::relative(it->path(), root).replace_extension().generic_string());
        ++resources;
    }
    const int errors = engine::Log::Count(engine::LogLevel::Error);
    std::printf("content: %d scenes, %d resources, %d problems\n", scenes, resources, errors);
    engine::Resources::Clear();
    return errors == 0 ? 0 : 1;
}

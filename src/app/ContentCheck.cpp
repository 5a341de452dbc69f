/*
 * Loads the game's content without playing it and turns the problems found into an exit code.
 * ValidateContent builds the scenes one after another, checks the levels of those after the first,
 * then loads the needed assets and the JSON files under the resource root. The checks return
 * nothing: they report to the engine log, and its error count decides the result at the end.
 * Messages carry a path into the JSON, so that an author can find the faulty entry.
 */
#include "app/ContentCheck.h"

#include <cstdio>
#include <filesystem>

#include "framework/LevelManager.h"
#include "framework/LevelSceneCheck.h"
#include "platform/content/Resources.h"
#include "platform/content/SceneJson.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "world/RoadGenerator.h"

namespace {

// Where an object sits in its JSON: "/objects/2/children/0" in a scene (given its roots), "/root/children/0"
// in a template.
std::string ObjectPath(const engine::SceneObject& object, const std::vector<engine::SceneObject*>& roots) {
    // Built from the object upward, each parent step putting its part in front. The topmost
    // transform is then looked up among the roots by address; if it is not there, the path starts
    // with "/root". That is why callers with a template pass an empty list.
    std::string path;
    const engine::Transform* t = &object.transform();
    for (; t->parent(); t = t->parent()) path = "/children/" + std::to_string(t->GetSiblingIndex()) + path;
    for (size_t i = 0; i < roots.size(); ++i)
        if (&roots[i]->transform() == t) return "/objects/" + std::to_string(i) + path;
    return "/root" + path;
}

std::string ComponentPath(const engine::Component& component, const std::vector<engine::SceneObject*>& roots) {
    const auto& all = component.gameObject().components();
    size_t index = 0;
    while (index < all.size() && all[index].get() != &component) ++index;
    // The number is the component's position in its object's list, so the fourth component of the
    // first root gives "/objects/0/components/3".
    return ObjectPath(component.gameObject(), roots) + "/components/" + std::to_string(index);
}

// The levels a level scene plays: every template its LevelManager counts must exist, the loop past the last
// level must keep at least one, and every level must end in an end-game road piece (the field and the
// distance score are laid on it).
void CheckLevels(const std::string& scene, const std::vector<engine::SceneObject*>& roots) {
    // The first manager found, in root order, is the one checked. A scene without one has no
    // levels to check.
    const BaseAssets::LevelManager* manager = nullptr;
    for (engine::SceneObject* root : roots)
        if (!manager) manager = root->GetComponentInChildren<BaseAssets::LevelManager>(true);
    if (!manager) return;
    const std::string at = scene + ": " + ComponentPath(*manager, roots);
    // A count over the maximum ends the check here, before it drives the loop over level
    // templates.
    if (manager->levelCount > BaseAssets::LevelManager::kMaxLevelCount) {
        engine::Log::Err(at, "/levelCount: ", manager->levelCount, " is more than ",
                         BaseAssets::LevelManager::kMaxLevelCount);
        return;
    }
    // Counts the levels left to repeat. With 5 levels and tutorials 1 and 2 it ends at 3; a
    // tutorial number outside 1 to 5 is reported and does not lower it.
    int looping = manager->levelCount;
    for (int tutorial : manager->tutorialLevels) {
        if (tutorial >= 1 && tutorial <= manager->levelCount) --looping;
        else
            engine::Log::Err(at, "/tutorialLevels: level ", tutorial, " is not one of the levels 1 to ",
                             manager->levelCount);
    }
    if (looping < 1)
        engine::Log::Err(at, "/tutorialLevels: every level is a tutorial level, nothing is left to repeat");
    for (int n = 1; n <= manager->levelCount; ++n) {
        const std::string name = BaseAssets::LevelManager::LevelTemplateName(n);
        const std::string file = "Resources/" + name + ".json";
        // Goes on to the next level after a missing template, so one run reports all the gaps.
        if (!engine::Resources::Exists(name)) {
            engine::Log::Err(at, "/levelCount: ", manager->levelCount, " levels, but there is no ", file);
            continue;
        }
        const auto* level = engine::Resources::Load<engine::Template>(name);
        if (!level || !level->root()) continue;  // the loader has reported why
        const RoadGenerator* road = level->root()->GetComponentInChildren<RoadGenerator>(true);
        bool endGame = false;
        if (road)
            for (const RoadType& piece : road->roads) endGame = endGame || piece.type == RoadData::Type::EndGame;
        // A level with no road generator fails in the same way as one whose road lacks the piece;
        // the message then points at the template's root.
        if (!endGame)
            engine::Log::Err(file, ": ", road ? ComponentPath(*road, {}) + "/roads" : std::string("/root"),
                             ": no road piece of type EndGame, so the level has no end-game field");
    }
}

}  // namespace

namespace {

// An entry without a name is looked up by its type alone. The loaded assets are not used here;
// loading them is the test.
void CheckNeededAssets() {
    for (const engine::Resources::Needed& needed : engine::Resources::NeededAssets()) {
        if (needed.name.empty()) engine::Resources::LoadSingleOf(needed.type);
        else engine::Resources::LoadTyped(needed.name, needed.type);
    }
}

}  // namespace

int ValidateContent(const std::string& contentDir) {
    namespace fs = std::filesystem;
    engine::Engine engine;
    // The counts are reset so that errors logged earlier in the process do not affect this result.
    engine::Log::ResetCounts();
    if (!engine::MountContent(contentDir)) return 1;
    int scenes = 0, resources = 0;
    for (const std::string& path : engine.buildScenes()) {
        if (auto builder = engine.sceneLoader()->Begin(path)) {
            // A large budget lets a step do as much as it can, but the build is complete only when
            // the progress reaches 1.
            while (builder->Step(1 << 30) < 1.0f) {}
            const std::vector<engine::SceneObject*> roots = builder->TakeRoots();
            if (scenes > 0) {  // build index 0 is the loading scene
                BaseAssets::CheckLevelSceneManagers(path, roots);
                CheckLevels(path, roots);
            }
            // TakeRoots hands the objects over to this function. They are deleted after the
            // checks, which still walk through them.
            for (engine::SceneObject* root : roots) delete root;
        }
        // Also the build index, so it must advance when a scene fails to begin; otherwise the next
        // scene could pass for the loading scene and skip its checks.
        ++scenes;
    }
    CheckNeededAssets();
    const fs::path root = engine::Resources::Root();
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // Resources are named by their path under the root with forward slashes and no extension:
        // "A/b.json" is loaded as "A/b".
        engine::Resources::LoadAny(fs::relative(it->path(), root).replace_extension().generic_string());
        ++resources;
    }
    const int errors = engine::Log::Count(engine::LogLevel::Error);
    std::printf("content: %d scenes, %d resources, %d problems\n", scenes, resources, errors);
    // The loaded resources are released while the local engine still exists; it is destroyed when
    // the function returns.
    engine::Resources::Clear();
    return errors == 0 ? 0 : 1;
}

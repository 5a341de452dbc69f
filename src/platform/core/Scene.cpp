/*
 * Finds root objects by name and gives static access to the engine, which holds the build list and
 * the scenes. Loads are either requested from the engine or carried out at once, and build indices
 * mean positions in the list last given to SetBuildScenes.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

SceneObject* Scene::FindRoot(const std::string& name) const {
    for (SceneObject* root : roots_)
        if (root->name() == name) return root;
    return nullptr;
}

void SceneManager::SetBuildScenes(std::vector<std::string> paths) { Engine::Get().buildScenes() = std::move(paths); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Get().buildScenes().size()); }

// An index outside the list yields an empty string. Otherwise the reference points into the
// engine's own list, so don't keep it across SetBuildScenes.
const std::string& SceneManager::ScenePath(int buildIndex) {
    static const std::string none;
    auto& scenes = Engine::Get().buildScenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) return none;
    return scenes[static_cast<size_t>(buildIndex)];
}

void SceneManager::SetLoader(SceneLoader* loader) { Engine::Get().SetSceneLoader(loader); }
void SceneManager::LoadScene(int buildIndex) { Engine::Get().RequestSceneLoad(buildIndex, nullptr); }

// The caller gets the same record the engine was given, so it can poll progress and set
// allowSceneActivation on it.
std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncLoad>();
    Engine::Get().RequestSceneLoad(buildIndex, op);
    return op;
}

Scene* SceneManager::LoadSceneNow(int buildIndex) {
    const std::string& path = ScenePath(buildIndex);
    // This catches a bad index and an empty entry alike; LoadScenePathNow has no such check.
    if (path.empty()) {
        Log::Err("Scene build index ", buildIndex, " is not in the build");
        return nullptr;
    }
    return Engine::Get().LoadSceneNow(path, buildIndex);
}

Scene* SceneManager::LoadScenePathNow(const std::string& path, int buildIndex) {
    return Engine::Get().LoadSceneNow(path, buildIndex);
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }
void SceneManager::SetActiveScene(Scene* scene) { Engine::Get().SetActiveScene(scene); }
Scene* SceneManager::CreateScene(const std::string& name) { return Engine::Get().CreateScene(name); }
Scene* SceneManager::PersistentScene() { return &Engine::Get().persistentScene(); }
std::vector<Scene*> SceneManager::LoadedScenes() { return Engine::Get().loadedScenes(); }

}  // namespace engine

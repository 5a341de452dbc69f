/*
 * Searches a scene's root objects and their children for four managers. Require turns each search
 * into 0 or 1 and logs a miss, so the sum is the number missing.
 */
#include "framework/LevelSceneCheck.h"

#include "feedback/ParticleManager.h"
#include "feedback/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "util/DeltaScript.h"
#include "util/LerpHandler.h"

namespace BaseAssets {

namespace {
template <class T> bool AnyHas(const std::vector<engine::SceneObject*>& roots) {
    for (engine::SceneObject* root : roots)
        if (root->GetComponentInChildren<T>(true)) return true;
    return false;
}

template <class T>
int Require(const char* name, const std::string& scene, const std::vector<engine::SceneObject*>& roots) {
    // T decides what is searched for and the name serves only the log, so keep the two in step.
    if (AnyHas<T>(roots)) return 0;
    engine::Log::Err(scene, ": the level scene has no ", name);
    return 1;
}
}  // namespace

int CheckLevelSceneManagers(const std::string& scene, const std::vector<engine::SceneObject*>& roots) {
    // Each term is evaluated whatever the others return, so two missing managers give two log
    // lines and a result of 2.
    return Require<SoundManager>("SoundManager", scene, roots) +
           Require<ParticleManager>("ParticleManager", scene, roots) +
           Require<LerpHandler>("LerpHandler", scene, roots) + Require<DeltaScript>("DeltaScript", scene, roots);
}

}  // namespace BaseAssets

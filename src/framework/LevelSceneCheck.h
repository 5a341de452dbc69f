#pragma once
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace BaseAssets {

// The one-of-a-kind managers that content reaches through their static members (sound, particles, lerps, the
// drag delta). A level scene without one does not fail: it goes silent, so the content check reports it.
// Logs one error per missing manager, naming the scene; returns how many are missing.
int CheckLevelSceneManagers(const std::string& scene, const std::vector<engine::SceneObject*>& roots);

}  // namespace BaseAssets

/*
 * Puts the template name where LevelManager looks first, then reloads the level scene.
 */
#include "framework/LevelTemplateLoader.h"

#include "framework/BA.h"
#include "framework/LevelManager.h"
#include "platform/content/Registry.h"

namespace BaseAssets {

ENGINE_COMPONENT(LevelTemplateLoader, "LevelTemplateLoader") {
    t.Field("templateName", &LevelTemplateLoader::templateName).Method("Load", &LevelTemplateLoader::Load);
}

void LevelTemplateLoader::Load() {
    // Static, so it outlives the reload and stays in force for later loads until it is set again.
    LevelManager::templateOverride = templateName;
    BA::ReloadScene(BA::LevelSceneIndex());
}

}  // namespace BaseAssets

/*
 * Starts loading the level scene, then copies the progress to the bar each frame.
 */
#include "framework/LoadManager.h"

#include "framework/BA.h"
#include "framework/FadeScript.h"
#include "platform/content/Registry.h"
#include "platform/ui/Image.h"

namespace BaseAssets {

ENGINE_COMPONENT(LoadManager, "LoadManager") { t.Field("fill", &LoadManager::fill); }

void LoadManager::OnStart() { asyncOperation = engine::SceneManager::LoadSceneAsync(BA::LevelSceneIndex()); }

void LoadManager::OnUpdate() {
    if (!asyncOperation) return;
    if (engine::Image* bar = fill.get()) bar->fillAmount = asyncOperation->progress;
    // The flag lets the fade begin once; starting it every frame would keep setting it back to
    // clear.
    if (!fade && asyncOperation->progress > 0.9f) {
        fade = true;
        FadeScript::StartFade(true, {});
    }
}

}  // namespace BaseAssets

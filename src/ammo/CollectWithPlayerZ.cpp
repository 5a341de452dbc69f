/*
 * Checks every `interval` seconds whether the runner's z has passed the object's, then calls
 * Collect once on each collectable found at creation and ends. A runner that does not exist yet is
 * looked up again at each check.
 */
#include "ammo/CollectWithPlayerZ.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "runner/PlayerManager.h"
#include "weapons/ICollectable.h"

ENGINE_COMPONENT(CollectWithPlayerZ, "CollectWithPlayerZ") { t.Field("interval", &CollectWithPlayerZ::interval); }

void CollectWithPlayerZ::OnCreate() {
    collectables = GetComponents<ICollectable>();
    tr = &transform();
    if (PlayerManager::Instance) target = &PlayerManager::Instance->transform();
    StartRoutine(WatchRunner());
}

engine::Routine CollectWithPlayerZ::WatchRunner() {
    while (true) {
        co_await engine::Wait(interval);
        if (!target) {
            if (!PlayerManager::Instance) continue;
            target = &PlayerManager::Instance->transform();
        }
        // Equal z still waits.
        if (tr->position().z < target->position().z) break;
    }
    for (ICollectable* collectable : collectables) collectable->Collect();
}

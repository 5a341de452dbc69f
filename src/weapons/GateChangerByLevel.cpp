/*
 * Switches the children so that the one whose position equals the saved gate level is active, once
 * at start and again on each level change announced while this component is enabled.
 */
#include "weapons/GateChangerByLevel.h"

#include "framework/BA.h"
#include "framework/LevelScript.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

using BaseAssets::LevelScript;

ENGINE_COMPONENT(GateChangerByLevel, "GateChangerByLevel") {}

void GateChangerByLevel::OnStart() { ShowLevel(); }
void GateChangerByLevel::OnEnable() { LevelScript::OnGateLevelChange.Add(this, &GateChangerByLevel::ShowLevel); }
void GateChangerByLevel::OnDisable() { LevelScript::OnGateLevelChange.Remove(this, &GateChangerByLevel::ShowLevel); }

void GateChangerByLevel::ShowLevel() {
    const int level = BaseAssets::BA::SaveData.gateLevel;
    int i = 0;
    // The counter advances for every child. At level 1 only the second child stays on; a level
    // beyond the last child turns them all off.
    for (engine::Transform* child : transform().children()) child->gameObject().SetActive(i++ == level);
}

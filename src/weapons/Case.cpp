/*
 * Links a crate's health to what is seen on the road. OnStart subscribes to the HealthScript on
 * the same object and OnDestroy removes both handlers again. In between, damage updates the dent
 * and the health text, and death drops the money, shows the broken pieces and hides the crate.
 */
#include "weapons/Case.h"

#include "framework/Junks.h"
#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"
#include "weapons/CollectableMoney.h"
#include "weapons/HealthScript.h"

ENGINE_COMPONENT(Case, "Case") {
    t.Field("reward", &Case::reward)
        .Field("textMesh", &Case::textMesh)
        .Field("money", &Case::money)
        .Field("breaked", &Case::breaked);
}

void Case::OnStart() {
    healthScript = GetComponent<HealthScript>();
    animator = GetComponent<engine::Animator>();
    if (!healthScript) return;
    healthScript->OnDamaged.Add(this, &Case::OnDamaged);
    healthScript->OnDead.Add(this, &Case::Break);
}

void Case::OnDestroy() {
    if (!healthScript) return;
    healthScript->OnDamaged.Remove(this, &Case::OnDamaged);
    healthScript->OnDead.Remove(this, &Case::Break);
}

// The further the case is damaged, the further into its dent animation it is shown.
void Case::OnDamaged(float health, float, float percent) {
    // A percent of 0.75 gives the animation position 0.25.
    if (animator) animator->Play("Damage", 0, 1 - percent);
    if (textMesh) textMesh->SetText(Utils::LimitedFloatWithDot(health, 1, true));
}

void Case::Break() {
    engine::EventStream::Emit("obstacle_break", {{"name", gameObject().name()}});
    if (money) money->Drop(reward);
    if (breaked) {
        // The pieces are moved under Junks before the crate is switched off below, since pieces
        // still parented to the crate would vanish with it.
        breaked->SetActive(true);
        if (BaseAssets::Junks::Instance)
            breaked->transform().SetParent(&BaseAssets::Junks::Instance->transform(), true);
    }
    gameObject().SetActive(false);
}

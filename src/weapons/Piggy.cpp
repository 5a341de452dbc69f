/*
 * Wires a piggy's health to its movement and its reward. OnStart finds the parts among the
 * children, passes the starting health on and subscribes; from then on the health script's events
 * drive everything: damage starts the roll, death calls Break. The end of the path stops only the
 * animation, and the piggy can still be broken there.
 */
#include "weapons/Piggy.h"

#include "framework/Junks.h"
#include "platform/anim/Animation.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/spline/SplineFollower.h"
#include "weapons/CollectableMoney.h"
#include "weapons/HealthScript.h"

ENGINE_COMPONENT(Piggy, "Piggy") {
    t.Field("health", &Piggy::health)
        .Field("rollSpeed", &Piggy::rollSpeed)
        .Field("reward", &Piggy::reward)
        .Field("collectableMoney", &Piggy::collectableMoney)
        .Field("pieced", &Piggy::pieced);
}

void Piggy::OnStart() {
    follower = GetComponentInChildren<engine::SplineFollower>(true);
    healthScript = GetComponentInChildren<HealthScript>(true);
    anim = GetComponentInChildren<engine::Animation>(true);
    if (healthScript) {
        healthScript->SetHealth(health);
        healthScript->OnDamaged.Add(this, &Piggy::StartRolling);
        healthScript->OnDead.Add(this, &Piggy::Break);
    }
    if (follower) follower->onEndReached.Add(this, &Piggy::StopRolling);
}

// Mirrors the subscriptions of OnStart, so neither part calls a destroyed piggy.
void Piggy::OnDestroy() {
    if (healthScript) {
        healthScript->OnDamaged.Remove(this, &Piggy::StartRolling);
        healthScript->OnDead.Remove(this, &Piggy::Break);
    }
    if (follower) follower->onEndReached.Remove(this, &Piggy::StopRolling);
}

void Piggy::StartRolling(float, float, float) {
    // OnDamaged can arrive many times, but only the first hit may start the path; later ones would
    // call Follow again.
    if (rollStarted) return;
    rollStarted = true;
    if (anim) {
        if (engine::AnimationState* roll = anim->State("PiggyRoll")) roll->speed = rollSpeed;
        anim->Play("PiggyRoll");
    }
    if (follower) follower->Follow(rollSpeed);
}

void Piggy::StopRolling() {
    if (anim) anim->Stop();
}

void Piggy::Break() {
    engine::EventStream::Emit("obstacle_break", {{"name", gameObject().name()}});
    gameObject().SetActive(false);
    if (pieced) {
        // The piggy is already inactive here, so pieces that hang under it would stay hidden with
        // it unless they are moved out first.
        if (BaseAssets::Junks::Instance) pieced->transform().SetParent(&BaseAssets::Junks::Instance->transform(), true);
        pieced->SetActive(true);
    }
    if (collectableMoney) collectableMoney->Drop(reward);
}

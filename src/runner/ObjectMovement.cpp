/*
 * Moves an object between two x positions by a fraction t that runs up and down.
 */
#include "runner/ObjectMovement.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "weapons/HitReaction.h"

using BaseAssets::BA;

ENGINE_COMPONENT(ObjectMovement, "ObjectMovement") {
    t.Field("move", &ObjectMovement::move)
        .Field("distance", &ObjectMovement::distance)
        .Field("moveSpeed", &ObjectMovement::moveSpeed);
}

void ObjectMovement::OnCreate() { hitReaction = GetComponent<HitReaction>(); }

void ObjectMovement::OnUpdate() {
    if (BA::gameStatus != BA::GameStatus::Playing || !move || (hitReaction && hitReaction->Reacting)) return;
    // Only z is kept from the current position; x follows t and y is set to 0.
    const float z = transform().position().z;
    leftTarget = {-distance / 2, 0, z};
    rightTarget = {distance / 2, 0, z};
    t += moveSpeed * engine::Time::deltaTime() * (increase ? 1.0f : -1.0f);
    // t may overshoot an end before the direction flips, so the position uses a clamped copy. With
    // distance 4, a t of 0.25 gives x = -2 + 4 * 0.25 = -1.
    if (t >= 1) increase = false;
    else if (t < 0) increase = true;
    transform().SetPosition(leftTarget + (rightTarget - leftTarget) * engine::Clamp01(t));
}

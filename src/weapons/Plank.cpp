/*
 * Breaks a plank by freeing its rigid bodies, pushing them away from its centre and timing their
 * disappearance. The bodies and timers are looked up once and kept.
 */
#include "weapons/Plank.h"

#include "framework/Junks.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "world/DisappearAfter.h"

ENGINE_COMPONENT(Plank, "Plank") { t.Method("Break", &Plank::Break); }

void Plank::OnStart() { FindBodies(); }

void Plank::FindBodies() {
    if (found_) return;
    found_ = true;
    rbs = GetComponentsInChildren<engine::Rigidbody>(true);
    disappearAfters = GetComponentsInChildren<DisappearAfter>(true);
}

void Plank::Break() {
    FindBodies();  // a plank can break before its first frame
    engine::Transform* junks = BaseAssets::Junks::Instance ? &BaseAssets::Junks::Instance->transform() : nullptr;
    const glm::vec3 center = transform().position();
    for (engine::Rigidbody* rb : rbs) {
        // Kinematic bodies ignore forces, so this must come before the explosion.
        rb->isKinematic = false;
        rb->AddExplosionForce(200, center, 20);
        // Detached pieces keep flying when the plank set hides itself after its last plank.
        rb->transform().SetParent(junks, true);
    }
    for (DisappearAfter* piece : disappearAfters) piece->Run(1, 0.25f);
}

/*
 * Turns hits into broken planks. Each hit takes one from the health and adds one to dmg; whenever
 * dmg reaches breakStep, planks break from the front of the list and the remainder is carried over
 * to the next hit.
 */
#include "weapons/PlankManager.h"

#include <string>

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "weapons/Plank.h"

ENGINE_COMPONENT(PlankManager, "PlankManager") {
    t.Field("health", &PlankManager::health)
        .Field("planks", &PlankManager::planks)
        .Field("textMesh", &PlankManager::textMesh);
}

void PlankManager::OnStart() {
    // With 10 health and 4 planks the step is 2.5, so planks break on hits 3, 5, 8 and 10. The
    // health must be set before this runs, as SetHealth doesn't recompute the step.
    breakStep = planks.empty() ? 0 : static_cast<float>(health) / static_cast<float>(planks.size());
}

void PlankManager::SetHealth(int value) {
    health = value;
    ShowHealth();
}

void PlankManager::ShowHealth() {
    if (textMesh) textMesh->SetText("-" + std::to_string(health));
}

void PlankManager::TakeDamage(float damage) {
    if (health <= 0) return;
    engine::EventStream::Emit("obstacle_hit", {{"name", gameObject().name()}, {"damage", damage}});
    BaseAssets::BA::PlayHaptic(BaseAssets::BA::HapticTypes::LightImpact);
    --health;
    ShowHealth();
    dmg += 1;
    if (breakStep <= dmg && breakStep > 0) {
        // A step below one breaks several planks per hit: 2 health over 4 planks gives 0.5, so two
        // go each time.
        breakCount = static_cast<int>(dmg / breakStep);
        dmg -= breakStep * static_cast<float>(breakCount);
    }
    BreakPlanks();
    breakCount = 0;
}

void PlankManager::BreakPlanks() {
    for (int i = 0; i < breakCount && !planks.empty(); ++i) {
        if (Plank* plank = planks.front().get()) plank->Break();
        planks.erase(planks.begin());
        if (planks.empty()) {
            engine::EventStream::Emit("obstacle_break", {{"name", gameObject().name()}});
            gameObject().SetActive(false);
        }
    }
}

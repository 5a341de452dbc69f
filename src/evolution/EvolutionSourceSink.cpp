/*
 * Lowers an object below its resting place and then deactivates it, set off either by its health
 * component's death event or by a per-frame check of the runner's z. Both triggers meet in
 * StartSinking, where the `sinking` flag lets only the first one through. The movement itself is a
 * routine spread over frames.
 */
#include "evolution/EvolutionSourceSink.h"

#include <algorithm>

#include "platform/content/Registry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "runner/PlayerManager.h"
#include "weapons/HealthScript.h"

ENGINE_COMPONENT(EvolutionSourceSink, "EvolutionSourceSink") {
    t.Field("delay", &EvolutionSourceSink::delay)
        .Field("depth", &EvolutionSourceSink::depth)
        .Field("sinkTime", &EvolutionSourceSink::sinkTime)
        .Field("passDistance", &EvolutionSourceSink::passDistance);
}

void EvolutionSourceSink::OnCreate() {
    healthScript = GetComponent<HealthScript>();
    if (healthScript) healthScript->OnDead.Add(this, &EvolutionSourceSink::OnDead);
    else engine::Log::Warn("Evolution source '", gameObject().name(), "' has no HealthScript to sink by");
}

void EvolutionSourceSink::OnDestroy() {
    if (healthScript) healthScript->OnDead.Remove(this, &EvolutionSourceSink::OnDead);
}

void EvolutionSourceSink::OnUpdate() {
    if (sinking || passDistance <= 0) return;
    const PlayerManager* runner = PlayerManager::Instance.get();
    // With the source at z 50 and passDistance 3, sinking starts once the runner's z exceeds 47;
    // sideways distance plays no part.
    if (runner && runner->transform().position().z > transform().position().z - passDistance) StartSinking(0);
}

void EvolutionSourceSink::OnDead() { StartSinking(delay); }

void EvolutionSourceSink::StartSinking(float after) {
    if (sinking) return;
    sinking = true;
    if (healthScript)
        if (engine::Text* label = healthScript->textMesh.get()) label->gameObject().SetActive(false);
    if (gameObject().activeInHierarchy()) StartRoutine(Sink(after));
}

engine::Routine EvolutionSourceSink::Sink(float after) {
    co_await engine::Wait(after);
    // Read after the wait, so the sink starts from wherever the object stands by then.
    const glm::vec3 start = transform().localPosition();
    // A sinkTime of zero skips the loop, and with it the division by sinkTime.
    for (float elapsed = 0; elapsed < sinkTime; elapsed += engine::Time::deltaTime()) {
        const float t = std::clamp(elapsed / sinkTime, 0.0f, 1.0f);
        transform().SetLocalPosition(start - glm::vec3(0, depth * t * t, 0));  // slow start, then it drops away
        co_await engine::NextFrame();
    }
    // The loop stops short of t = 1, so the full depth is set here.
    transform().SetLocalPosition(start - glm::vec3(0, depth, 0));
    gameObject().SetActive(false);
}

/*
 * Hides an object after a delay, optionally shrinking it first. All Run overloads end in the
 * three-argument one, which starts a single coroutine: wait, shrink frame by frame, hide. The
 * running flag spans the whole sequence and is cleared in Hide, after which a new run can start.
 */
#include "world/DisappearAfter.h"

#include <algorithm>

#include "platform/anim/Animation.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

ENGINE_COMPONENT(DisappearAfter, "DisappearAfter") {
    // The cast picks the one-argument overload, so a call by name hides the object without
    // shrinking it.
    t.Field("runOnEnable", &DisappearAfter::runOnEnable)
        .Field("delay", &DisappearAfter::delay)
        .Field("childsHasRigidbody", &DisappearAfter::childsHasRigidbody)
        .Field("shrinkTime", &DisappearAfter::shrinkTime)
        .Method("Run", static_cast<void (DisappearAfter::*)(float)>(&DisappearAfter::Run));
}

void DisappearAfter::OnStart() {
    tr = &transform();
    rb = GetComponent<engine::Rigidbody>();
    anim = GetComponent<engine::Animation>();
    if (runOnEnable) Run(delay, shrinkTime, childsHasRigidbody);
}

void DisappearAfter::Run(float runDelay) { Run(runDelay, 0, false); }
void DisappearAfter::Run(float runDelay, float runShrinkTime) { Run(runDelay, runShrinkTime, false); }

void DisappearAfter::Run(float runDelay, float runShrinkTime, bool childBodies) {
    if (running) return;
    running = true;
    StartRoutine(Disappear(runDelay, runShrinkTime, childBodies));
}

engine::Routine DisappearAfter::Disappear(float runDelay, float runShrinkTime, bool childBodies) {
    co_await engine::Wait(runDelay);
    // A shrink time of zero skips straight to hiding and leaves the scale, body and animation as
    // they were during the delay.
    if (runShrinkTime > 0) {
        t = runShrinkTime;
        e = 0;
        startScale = transform().localScale();
        BeginShrinking(childBodies);
        while (t > e) {
            // Scales from the stored start size, not the current one, so the shrink is linear: 0.1
            // s into 0.25 s leaves 60 percent.
            transform().SetLocalScale(startScale * (1 - std::clamp(e / t, 0.0f, 1.0f)));
            e += engine::Time::deltaTime();
            co_await engine::NextFrame();
        }
    }
    Hide();
}

void DisappearAfter::BeginShrinking(bool childBodies) {
    // Physics and the animation must not move or rescale the object while it shrinks.
    if (rb) rb->isKinematic = true;
    if (anim) anim->SetEnabled(false);
    // Child bodies are released instead, so they can fall while the parent shrinks.
    if (childBodies)
        for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true)) body->isKinematic = false;
}

// The body and animation are given back before hiding, so a pooled copy shown again behaves as before.
void DisappearAfter::Hide() {
    running = false;
    if (rb) rb->isKinematic = false;
    if (anim) anim->SetEnabled(true);
    gameObject().SetActive(false);
}

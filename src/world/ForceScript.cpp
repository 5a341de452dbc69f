/*
 * Pushes rigid bodies once or frame after frame, as the settings say. ApplyForce picks the path,
 * and each path ends in Push, which acts on whatever body rb points to at that moment.
 * PushChildren relies on this by aiming rb at one body after another.
 */
#include "world/ForceScript.h"

#include "platform/content/Registry.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"

ENGINE_ENUM(ForceScript::ForceType,
            {{"Directional", ForceScript::ForceType::Directional}, {"Explosion", ForceScript::ForceType::Explosion}});

ENGINE_COMPONENT(ForceScript, "ForceScript") {
    t.Field("forceType", &ForceScript::forceType)
        .Field("randomForce", &ForceScript::randomForce)
        .Field("forceRange", &ForceScript::forceRange)
        .Field("force", &ForceScript::force)
        .Field("direction", &ForceScript::direction)
        .Field("localDirection", &ForceScript::localDirection)
        .Field("centerTransform", &ForceScript::centerTransform)
        .Field("center", &ForceScript::center)
        .Field("radius", &ForceScript::radius)
        .Field("continious", &ForceScript::continious)
        .Field("runOnEnable", &ForceScript::runOnEnable)
        .Field("forceChildren", &ForceScript::forceChildren)
        .Method("ApplyForce", &ForceScript::ApplyForce);
}

void ForceScript::OnStart() {
    rb = GetComponent<engine::Rigidbody>();
    if (runOnEnable) ApplyForce();
}

void ForceScript::ApplyForce() {
    if (!continious) {
        forceChildren ? PushChildren() : Push();
    } else if (gameObject().activeInHierarchy()) {
        StartRoutine(PushEveryFrame());
    }
}

engine::Routine ForceScript::PushEveryFrame() {
    if (forceChildren) {
        PushChildren();
        co_return;
    }
    // Has no end of its own: the push repeats each frame for as long as the routine is kept
    // running.
    while (true) {
        Push();
        co_await engine::NextFrame();
    }
}

void ForceScript::PushChildren() {
    gameObject().ForEachComponentInChildren<engine::Rigidbody>(false, [this](engine::Rigidbody& body) {
        // Replaces the body found in OnStart, so after the loop rb is the last child body pushed.
        rb = &body;
        Push();
    });
}

void ForceScript::Push() {
    if (!rb) return;
    // A kinematic body would not react to the force.
    rb->isKinematic = false;
    // Drawn anew for each push, so children get different strengths, and the drawn value replaces
    // the one set in force.
    if (randomForce) force = engine::Random::Range(forceRange.x, forceRange.y);
    if (forceType == ForceType::Explosion) {
        // The centre is added in world axes, so it does not turn with the transform.
        const glm::vec3 origin = (centerTransform ? centerTransform->position() : transform().position()) + center;
        rb->AddExplosionForce(force, origin, radius);
    } else {
        if (localDirection) direction = transform().TransformDirection(direction);
        rb->AddForce(direction * force);
    }
}

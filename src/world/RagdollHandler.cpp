/*
 * Gathers rigid bodies once and switches them between animation and physics. OnStart calls Init,
 * which does nothing on a second call, so other code may call it earlier.
 */
#include "world/RagdollHandler.h"

#include "platform/anim/Animator.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(RagdollHandler, "RagdollHandler") {
    t.Field("disableOnStart", &RagdollHandler::disableOnStart)
        .Field("getChilds", &RagdollHandler::getChilds)
        .Field("rigidbodies", &RagdollHandler::rigidbodies)
        .Field("initialized", &RagdollHandler::initialized);
}

void RagdollHandler::OnStart() { Init(); }

// Hidden parts are collected too, so that a ragdoll shows every part it has.
void RagdollHandler::Init() {
    // The flag is also a content field: an object authored with it set keeps its listed bodies and
    // skips the setup.
    if (initialized) return;
    initialized = true;
    if (getChilds) {
        // With getChilds, bodies listed in content give way to those found in the hierarchy.
        rigidbodies.clear();
        for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true)) rigidbodies.emplace_back(body);
    }
    if (disableOnStart) Enable(false, true);
}

void RagdollHandler::Enable(bool enable, bool activateIfDeactive) {
    for (const auto& body : rigidbodies) {
        if (!body) continue;
        body->isKinematic = !enable;
        if (activateIfDeactive && !body->gameObject().activeSelf()) body->gameObject().SetActive(true);
    }
    // The animator gets the opposite state, so that it and physics do not both drive the parts.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(!enable);
}

#pragma once
#include "platform/core/Component.h"
#include "weapons/IDamageable.h"
#include "weapons/IForceable.h"

// What happens when the runner touches things: collects what it touches (one gate at a time), loses
// evolution when hurt, ends the run at the finish or in the end-game field, runs on after a push.
class PlayerTriggers : public engine::Component, public IDamageable, public IForceable {
public:
    float lastGateCollectTime = 0;

    void TakeDamage(float damage) override;
    void OnForce(float flyDistance, float flySpeed) override;
    void OnForceEnded() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    bool CollectAll(engine::SceneObject& other);
};

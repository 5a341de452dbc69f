#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "weapons/IDamageable.h"
#include "weapons/IForceable.h"

// What happens when the runner touches things: collects what it touches (one gate at a time), loses
// evolution when hurt, ends the run at the finish or in the end-game field, runs on after a push.
class ICollectable;

class PlayerTriggers : public engine::Component, public IDamageable, public IForceable {
public:
    float lastGateCollectTime = 0;

    void OnCreate() override;
    void TakeDamage(float damage) override;
    void OnForce(float flyDistance, float flySpeed) override;
    void OnForceEnded() override;
    void OnTriggerEnter(engine::Collider* other) override;

private:
    bool CollectAll(engine::SceneObject& other);
    bool Collect(const std::vector<ICollectable*>& collectables, bool isGate);

    // Kept for its capacity, made when the runner comes up; a collect that starts another one meanwhile gets a
    // fresh list.
    std::vector<ICollectable*> spareCollectables_;
};

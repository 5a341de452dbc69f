#pragma once
#include "platform/core/Component.h"
#include "weapons/ICollectable.h"

// The coin a broken obstacle leaves on the road. It pays the weapon's income, once, when the runner
// touches it; the reward its obstacle hands over is only recorded.
class CollectableMoney : public engine::Component, public ICollectable {
public:
    int reward = 0;
    bool collected = false;

    void Drop(int reward);
    void Collect() override;
};

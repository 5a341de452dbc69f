#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/IDamageable.h"

namespace engine {
class Text;
}
class Plank;

// A row of planks in front of a gate. Every hit counts as one, whatever its damage; the planks break
// one by one as the hits add up, and the set hides itself when the last one is gone.
class PlankManager : public engine::Component, public IDamageable {
public:
    int health = 0;
    std::vector<engine::Ref<Plank>> planks;
    engine::Ref<engine::Text> textMesh;
    float breakStep = 0;
    float dmg = 0;
    int breakCount = 0;

    int Health() const { return health; }
    void SetHealth(int value);
    bool HavePlanks() const { return !planks.empty(); }

    void OnStart() override;
    void TakeDamage(float damage) override;

private:
    void ShowHealth();
    void BreakPlanks();
};

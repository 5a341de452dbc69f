#pragma once
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class DisappearAfter;
class EvolutionBullet;
class ForceScript;

// A block of a tower with health of its own that breaks like a line, pushed away by its force script.
class EvolutionTowerPiece : public engine::Component {
public:
    float _height = 1;
    float _health = 1;
    std::vector<engine::Ref<EvolutionBullet>> evolutionBullets;
    engine::Ref<ForceScript> forceScript;
    std::vector<engine::Ref<DisappearAfter>> disappearAfters;

    float Height() const { return _height; }

    // Whether the damage broke it, and the damage left over when it did.
    std::pair<bool, float> TakeDamage(float damage);
    void Break();

    void OnCreate() override;
};

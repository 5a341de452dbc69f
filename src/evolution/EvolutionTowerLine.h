#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
}
class DisappearAfter;
class EvolutionBullet;

// One line of a tower's stack: squeezed by the press until it breaks and lets its bullets go.
class EvolutionTowerLine : public engine::Component {
public:
    std::vector<engine::Ref<EvolutionBullet>> evolutionBullets;
    std::vector<engine::Ref<DisappearAfter>> disappearAfters;
    engine::Ref<engine::Animator> animator;
    bool breaked = false;

    // Holds the squeeze at normalised time `perc`.
    void SetAnimation(float perc);
    void Break();

    void OnCreate() override;
};

// What a line or piece does when it breaks: its bullets fly 1 s, 1.2 s, 1.4 s, ... later, its decorative
// pieces shrink away on their own, and it hides.
void ReleaseTowerPart(engine::SceneObject& part, const std::vector<engine::Ref<EvolutionBullet>>& bullets,
                      const std::vector<engine::Ref<DisappearAfter>>& disappearAfters);

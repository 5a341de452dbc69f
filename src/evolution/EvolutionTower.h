#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animation;
}
class EvolutionTowerLine;
class HealthScript;

// A stack of lines of evolution bullets under a press: the more health the tower has lost, the lower the
// press, and every line the press passes breaks.
class EvolutionTower : public engine::Component {
public:
    float line1Percent = 0.2f;
    float line2Percent = 0.1f;
    float line3Percent = 0.05f;
    float pressStep = 1;
    engine::Ref<engine::Transform> press;
    engine::Ref<HealthScript> healthScript;
    engine::Ref<engine::Animation> anim;
    std::vector<engine::Ref<EvolutionTowerLine>> towerLines;
    glm::vec3 pressTarget{0};
    glm::vec3 pressStart{0};
    float animationStep = 1;
    bool allBreaked = false;

    // Whole lines' worth of health lost at `percent` health left; 2.999 counts as 3.
    static int PressSteps(float percent, float animationStep);
    void BreakLine();

    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void OnDamaged(float health, float damage, float percent);
    void SqueezeLines();
    void MovePress();
};

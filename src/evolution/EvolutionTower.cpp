/*
 * Lowers a press in whole steps as health is lost and breaks the front line once the press is
 * below it. OnDamaged only sets the press's target; OnUpdate squeezes the leading lines, moves the
 * press and then compares heights, so lines break with the press's movement and not at the moment
 * of the hit. The front of towerLines is the next to break, and when the list runs empty
 * `allBreaked` ends the updates.
 */
#include "evolution/EvolutionTower.h"

#include <cmath>

#include "evolution/EvolutionTowerLine.h"
#include "platform/anim/Animation.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "util/Utils.h"
#include "weapons/HealthScript.h"

ENGINE_COMPONENT(EvolutionTower, "EvolutionTower") {
    t.Field("line1Percent", &EvolutionTower::line1Percent)
        .Field("line2Percent", &EvolutionTower::line2Percent)
        .Field("line3Percent", &EvolutionTower::line3Percent)
        .Field("pressStep", &EvolutionTower::pressStep)
        .Field("press", &EvolutionTower::press)
        .Method("BreakLine", &EvolutionTower::BreakLine);
}

namespace {
constexpr float kPressSpeed = 10;  // local units a second
}

// With 5 lines the step is 0.2, so 0.55 health left gives 0.45 / 0.2 = 2.25 and thus 2 steps. A
// step of zero or less returns 0 instead of dividing.
int EvolutionTower::PressSteps(float percent, float step) {
    if (step <= 0) return 0;
    return static_cast<int>(std::floor(Utils::LimitDigits((1 - percent) / step, 2)));
}

void EvolutionTower::OnCreate() {
    healthScript = GetComponent<HealthScript>();
    anim = GetComponent<engine::Animation>();
    // The order in which the children are found becomes the order in which the lines break.
    for (EvolutionTowerLine* line : GetComponentsInChildren<EvolutionTowerLine>()) towerLines.emplace_back(line);
    if (healthScript) healthScript->OnDamaged.Add(this, &EvolutionTower::OnDamaged);
    else engine::Log::Warn("Evolution tower '", gameObject().name(), "' has no HealthScript");
    // This share of health per line is fixed at creation and does not grow as lines break, so the
    // press steps stay even.
    animationStep = towerLines.empty() ? 1 : 1.0f / static_cast<float>(towerLines.size());
    if (press) pressStart = pressTarget = press->localPosition();
    allBreaked = towerLines.empty();
}

void EvolutionTower::OnDestroy() {
    if (healthScript) healthScript->OnDamaged.Remove(this, &EvolutionTower::OnDamaged);
}

void EvolutionTower::OnDamaged(float /*health*/, float damage, float percent) {
    engine::EventStream::Emit("target_hit", {{"name", gameObject().name()}, {"damage", damage}});
    if (anim) anim->Play("Push");
    // Measured from the press's starting place, not its current one, so repeated hits do not add
    // up: 2 steps with pressStep 1 mean 2 units below the start.
    pressTarget = pressStart - glm::vec3(0, 1, 0) * pressStep * static_cast<float>(PressSteps(percent, animationStep));
}

void EvolutionTower::OnUpdate() {
    if (allBreaked) return;
    SqueezeLines();
    MovePress();
    // Both heights are local, so the press and the lines need a common parent space. At most one
    // line breaks here per frame.
    if (press && towerLines.front() && press->localPosition().y < towerLines.front()->transform().localPosition().y)
        BreakLine();
}

void EvolutionTower::SqueezeLines() {
    // The percentages belong to places in the list, not to lines: after a break the next line
    // moves up and takes line1Percent.
    const float percents[] = {line1Percent, line2Percent, line3Percent};
    for (size_t i = 0; i < 3 && i < towerLines.size(); ++i)
        if (towerLines[i]) towerLines[i]->SetAnimation(percents[i]);
}

void EvolutionTower::MovePress() {
    if (!press) return;
    const glm::vec3 from = press->localPosition();
    const glm::vec3 to = pressTarget - from;
    const float distance = glm::length(to);
    const float step = kPressSpeed * engine::Time::deltaTime();
    // A 0.02 s frame moves the press 0.2 units. When less than that remains it lands on the
    // target, which prevents overshooting and dividing by a zero length.
    press->SetLocalPosition(distance <= step || distance == 0 ? pressTarget : from + to / distance * step);
}

void EvolutionTower::BreakLine() {
    if (allBreaked || towerLines.empty()) return;
    if (EvolutionTowerLine* line = towerLines.front().get()) {
        engine::EventStream::Emit("target_break", {{"name", gameObject().name()}, {"line", line->gameObject().name()}});
        line->Break();
    }
    towerLines.erase(towerLines.begin());
    allBreaked = towerLines.empty();
}

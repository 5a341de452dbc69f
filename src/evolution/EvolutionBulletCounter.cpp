/*
 * Adds up evolution gains in a popup text that hides after a quiet spell. AddValue shows the
 * running sum and restarts the timer, OnUpdate counts the time, and Hide clears the sum so that
 * the next gain starts from zero.
 */
#include "evolution/EvolutionBulletCounter.h"

#include <glm/glm.hpp>

#include "platform/content/Registry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "util/ScaleAnimation.h"
#include "util/Utils.h"

ENGINE_COMPONENT(EvolutionBulletCounter, "EvolutionBulletCounter") {
    t.Field("showTime", &EvolutionBulletCounter::showTime)
        .Field("textMesh", &EvolutionBulletCounter::textMesh)
        .Field("scaleUp", &EvolutionBulletCounter::scaleUp)
        .Field("scaleDown", &EvolutionBulletCounter::scaleDown);
}

namespace {
// Compared with a squared length, so it stands for a scale vector shorter than 0.00001.
constexpr float kZeroScaleSquared = 1e-10f;
}

void EvolutionBulletCounter::OnCreate() { Instance = this; }

void EvolutionBulletCounter::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void EvolutionBulletCounter::AddValue(float value) {
    currentValue += value;
    if (textMesh) textMesh->SetText("+" + Utils::LimitedFloatWithDot(currentValue, 1, true));
    // A counter shrunk to nothing gets its full size back before the grow animation runs.
    if (glm::dot(transform().localScale(), transform().localScale()) < kZeroScaleSquared)
        transform().SetLocalScale(glm::vec3(1));
    if (scaleUp) scaleUp->Run();
    countdown = true;
    // With a showTime of 1, gains at 0 and 0.8 seconds keep the counter up until just after 1.8.
    timer = 0;
}

void EvolutionBulletCounter::OnUpdate() {
    if (!countdown) return;
    timer += engine::Time::deltaTime();
    if (timer > showTime) Hide();
}

void EvolutionBulletCounter::Hide() {
    countdown = false;
    timer = 0;
    currentValue = 0;
    if (scaleDown) scaleDown->Run();
}

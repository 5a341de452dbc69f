/*
 * Registers the bar as the shared instance from which evolution bullets take their two flight
 * points.
 */
#include "evolution/EvolutionBar.h"

#include "platform/content/Registry.h"

ENGINE_COMPONENT(EvolutionBar, "EvolutionBar") {
    t.Field("PreFlyPoint", &EvolutionBar::preFlyPoint).Field("EndFlyPoint", &EvolutionBar::endFlyPoint);
}

void EvolutionBar::OnCreate() { Instance = this; }

void EvolutionBar::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

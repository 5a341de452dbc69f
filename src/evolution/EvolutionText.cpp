/*
 * Writes ItemManager's evolution value into the text on its own object, first one frame after
 * creation and then on each upgrade event. Subscribing is tried at creation and again in
 * FirstText, in case the manager did not exist the first time; `subscribed_` prevents a double
 * subscription.
 */
#include "evolution/EvolutionText.h"

#include <sstream>

#include "platform/content/Registry.h"
#include "platform/core/Routine.h"
#include "platform/ui/Text.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(EvolutionText, "EvolutionText") {
    t.Field("addition", &EvolutionText::addition)
        .Field("addToEnd", &EvolutionText::addToEnd)
        .Method("UpdateText", &EvolutionText::UpdateText);
}

void EvolutionText::OnCreate() {
    textMesh = GetComponent<engine::Text>();
    Subscribe();
    StartRoutine(FirstText());
}

void EvolutionText::OnDestroy() {
    // The manager may already be gone at teardown, so it is checked again before the handler is
    // removed.
    if (subscribed_ && ItemManager::Instance) ItemManager::Instance->Upgrade.Remove(this, &EvolutionText::UpdateText);
}

void EvolutionText::Subscribe() {
    if (subscribed_ || !ItemManager::Instance) return;
    ItemManager::Instance->Upgrade.Add(this, &EvolutionText::UpdateText);
    subscribed_ = true;
}

engine::Routine EvolutionText::FirstText() {
    co_await engine::NextFrame();
    Subscribe();
    UpdateText();
}

void EvolutionText::UpdateText() {
    if (!textMesh || !ItemManager::Instance) return;
    std::ostringstream number;
    number << ItemManager::Instance->UpgradeValues().Evolution;
    textMesh->SetText(addToEnd ? number.str() + addition : addition + number.str());
}

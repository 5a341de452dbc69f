/*
 * Shows progress between two weapon models on up to two images and a slider. It refreshes on the
 * ItemManager's Upgrade event and once on the frame after creation, which also makes up for a
 * manager that was not there yet.
 */
#include "evolution/EvolutionFill.h"

#include "platform/content/Registry.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "weapons/ItemManager.h"

ENGINE_COMPONENT(EvolutionFill, "EvolutionFill") {
    t.Field("_fillImage", &EvolutionFill::_fillImage).Method("UpdateFill", &EvolutionFill::UpdateFill);
}

void EvolutionFill::OnCreate() {
    fill = GetComponent<engine::Image>();
    slider = GetComponent<engine::Slider>();
    Subscribe();
    StartRoutine(FirstFill());
}

void EvolutionFill::OnDestroy() {
    // The manager may be gone before the bar; then there is nothing left to unsubscribe from.
    if (subscribed_ && ItemManager::Instance) ItemManager::Instance->Upgrade.Remove(this, &EvolutionFill::UpdateFill);
}

// The weapon may come up after the bar; then the subscription waits for the first fill.
void EvolutionFill::Subscribe() {
    // Called from OnCreate and again from FirstFill; the flag keeps UpdateFill from being added
    // twice.
    if (subscribed_ || !ItemManager::Instance) return;
    ItemManager::Instance->Upgrade.Add(this, &EvolutionFill::UpdateFill);
    subscribed_ = true;
}

engine::Routine EvolutionFill::FirstFill() {
    co_await engine::NextFrame();
    Subscribe();
    UpdateFill();
}

float EvolutionFill::Fraction() {
    const ItemManager* items = ItemManager::Instance.get();
    // A missing manager reads as a full bar, as the last model does.
    if (!items || !items->NextItem() || !items->CurrentItem()) return 1;
    const float current = items->CurrentItem()->BaseValues().Evolution;
    const float next = items->NextItem()->BaseValues().Evolution;
    // Equal thresholds would divide by zero below.
    if (next == current) return 1;
    // Thresholds of 100 and 300 with an evolution of 150 give 50 / 200 = 0.25.
    return (items->CalculatedValues().Evolution - current) / (next - current);
}

void EvolutionFill::UpdateFill() {
    const float fraction = Fraction();
    if (_fillImage) _fillImage->fillAmount = fraction;
    if (fill) fill->fillAmount = fraction;
    if (slider) slider->SetValue(fraction);
}

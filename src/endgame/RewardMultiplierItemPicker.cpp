/*
 * Remembers the multiplier of the segment entered last and tells listeners about it; leaving a
 * segment keeps the value.
 */
#include "endgame/RewardMultiplierItemPicker.h"

#include "endgame/RewardMultiplierItem.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

ENGINE_COMPONENT(RewardMultiplierItemPicker, "RewardMultiplierItemPicker") {}

void RewardMultiplierItemPicker::OnCreate() { rect = GetComponent<engine::RectTransform>(); }

void RewardMultiplierItemPicker::OnTriggerEnter2D(engine::BoxCollider2D* other) {
    const auto* item = other ? other->gameObject().GetComponent<RewardMultiplierItem>() : nullptr;
    if (!item) return;
    // Stored before the event fires, because RewardMultiplierPanel reads it back inside its
    // handler.
    pickedMultiplierValue = item->MultiplierValue();
    OnMultiplierChange.Invoke();
}

/*
 * Makes a multiplier segment grow and light up while the pointer overlaps it, and return to normal
 * size when the pointer leaves. It handles looks only: the picker reads the multiplier from its
 * own trigger callback.
 */
#include "endgame/RewardMultiplierItem.h"

#include "endgame/RewardMultiplierItemPicker.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

ENGINE_COMPONENT(RewardMultiplierItem, "RewardMultiplierItem") {
    t.Field("multiplierValue", &RewardMultiplierItem::multiplierValue);
}

namespace {
// Neighbouring segments touch one another as they grow; only the pointer counts.
bool IsPointer(engine::BoxCollider2D* other) {
    return other && other->gameObject().GetComponent<RewardMultiplierItemPicker>();
}
}  // namespace

void RewardMultiplierItem::OnCreate() { rectTransform = GetComponent<engine::RectTransform>(); }

void RewardMultiplierItem::ShowHighlight(bool shown) {
    // The highlight must be the first child of the segment; without children nothing is toggled.
    if (engine::Transform* highlight = transform().GetChild(0)) highlight->gameObject().SetActive(shown);
}

// Drawn last, so the grown segment stands above its neighbours.
void RewardMultiplierItem::OnTriggerEnter2D(engine::BoxCollider2D* other) {
    if (!IsPointer(other)) return;
    transform().SetAsLastSibling();
    // The segment grows by 5% in width and 15% in height, and the highlight comes on only once
    // that growth has finished.
    engine::Tween::Scale(transform(), glm::vec3(1.05f, 1.15f, 0), 0.02f).OnComplete([this] { ShowHighlight(true); });
}

void RewardMultiplierItem::OnTriggerExit2D(engine::BoxCollider2D* other) {
    if (!IsPointer(other)) return;
    ShowHighlight(false);
    engine::Tween::Scale(transform(), glm::vec3(1, 1, 0), 0.01f);
}

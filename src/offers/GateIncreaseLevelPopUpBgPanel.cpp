/*
 * On enabling, reads the saved gate level and the level script's fire-rate limit, then refreshes
 * the pictures and both texts.
 */
#include "offers/GateIncreaseLevelPopUpBgPanel.h"

#include "framework/BA.h"
#include "framework/LevelScript.h"
#include "offers/PanelFill.h"
#include "offers/PopUpText.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(GateIncreaseLevelPopUpBgPanel, "GateIncreaseLevelPopUpBgPanel") {
    t.Field("currentStatText", &GateIncreaseLevelPopUpBgPanel::currentStatText)
        .Field("nextStatText", &GateIncreaseLevelPopUpBgPanel::nextStatText)
        .Field("currentGateImageParent", &GateIncreaseLevelPopUpBgPanel::currentGateImageParent)
        .Field("nextGateImageParent", &GateIncreaseLevelPopUpBgPanel::nextGateImageParent);
}

namespace {
// Matches by child position, so an index outside the children hides them all.
void ShowOnlyChild(const engine::Ref<engine::SceneObject>& parent, int index) {
    engine::SceneObject* p = parent.get();
    if (!p) return;
    const auto& children = p->transform().children();
    for (size_t k = 0; k < children.size(); ++k) children[k]->gameObject().SetActive(static_cast<int>(k) == index);
}
}  // namespace

void GateIncreaseLevelPopUpBgPanel::OnEnable() {
    const int level = BaseAssets::BA::SaveData.gateLevel;
    ShowOnlyChild(currentGateImageParent, level);
    ShowOnlyChild(nextGateImageParent, level);
    const BaseAssets::LevelScript* limits = BaseAssets::LevelScript::Instance.get();
    // The pictures are already set by now; without a level script only the texts keep their
    // earlier content.
    if (!limits) return;
    const float now = limits->FireRateLimit();
    SetText(currentStatText, DefaultFloatText(now));
    // With a limit of 30 and a step of 0.25, the two texts read "30" and "30.25".
    SetText(nextStatText, DefaultFloatText(now + limits->GateLimitIncreaseAmountPerLevel()));
}

/*
 * Saves the previewed glove as the bought one after a successful video, switches interstitials off
 * and hides the offer. Outside the one level that greys it out, the button follows video
 * readiness.
 */
#include "offers/RvGlove.h"

#include "framework/BA.h"
#include "framework/PanelManager.h"
#include "offers/GloveStudio.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(RvGlove, "RvGlove") { t.Base<RvAdButton>().Field("disabledImageGO", &RvGlove::disabledImageGO); }

// On the level of the rule the button stays greyed out for as long as it is enabled, whatever the ads do.
void RvGlove::OnEnable() {
    if (BaseAssets::BA::Level() == 1) {
        SetButtonOnRVAvailability(false);
        // Leaving before FollowReadiness keeps later readiness changes from lighting the button up
        // again.
        return;
    }
    FollowReadiness();
}

void RvGlove::ButtonFunctions() { RequestVideo(); }

void RvGlove::SetButtonOnRVAvailability(bool RVReady) {
    RvAdButton::SetButtonOnRVAvailability(RVReady);
    ShowAvailability(RVReady, disabledImageGO);
}

void RvGlove::GiveReward(bool isSuccesfull) {
    if (!isSuccesfull) return;
    if (auto* panels = BaseAssets::PanelManager::manager.get()) panels->SetIsInterstitialEnabled(false);
    // The saved index is one above the preview's: preview 2 is saved as 3, and without a studio
    // the result is 1.
    const int glove = (GloveStudio::Instance ? GloveStudio::Instance->GloveIndex() : 0) + 1;
    BaseAssets::BA::SaveData.boughtGloveIndex = glove;
    EmitGrant("glove", static_cast<float>(glove));
    // The offer is two levels up from this button; if either ancestor is missing, nothing is
    // hidden.
    engine::Transform* parent = transform().parent();
    if (engine::Transform* offer = parent ? parent->parent() : nullptr) offer->gameObject().SetActive(false);
}

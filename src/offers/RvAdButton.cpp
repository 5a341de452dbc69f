/*
 * Base for buttons that pay through a rewarded video. While enabled it tracks the ad service's
 * readiness; a click goes to the derived class's ButtonFunctions, which can call RequestVideo, and
 * the result comes back through GiveReward.
 */
#include "offers/RvAdButton.h"

#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "services/AdsManager.h"

using Quorvex::GameUtils::AdsManager;

ENGINE_COMPONENT(RvAdButton, "RvAdButton") {
    t.Field("_isRVAvailable", &RvAdButton::_isRVAvailable).Method("WhenClicked", &RvAdButton::WhenClicked);
}

bool RvAdButton::IsRvReady() {
    AdsManager* ads = AdsManager::Get();
    return ads && ads->IsRvReady();
}

void RvAdButton::OnEnable() { FollowReadiness(); }

void RvAdButton::FollowReadiness() {
    // The subscription reports later changes, so the present state is applied here first.
    SetButtonOnRVAvailability(IsRvReady());
    // Guards against subscribing twice, as OnDisable removes the handler once.
    if (following_) return;
    AdsManager::OnRvReadyStatusChange.Add(this, &RvAdButton::SetButtonOnRVAvailability);
    following_ = true;
}

void RvAdButton::OnDisable() {
    if (!following_) return;
    AdsManager::OnRvReadyStatusChange.Remove(this, &RvAdButton::SetButtonOnRVAvailability);
    following_ = false;
}

void RvAdButton::WhenClicked() { ButtonFunctions(); }

void RvAdButton::SetButtonOnRVAvailability(bool RVReady) { _isRVAvailable = RVReady; }

void RvAdButton::ShowAvailability(bool available, const engine::Ref<engine::SceneObject>& disabledImage) {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = available;
    if (engine::SceneObject* grey = disabledImage.get()) grey->SetActive(!available);
}

void RvAdButton::RequestVideo() {
    const engine::TypeInfo* type = engine::Registry::OfObject(*this);
    const std::string placement = type ? type->name : "rewarded";
    // The callback holds a reference and checks it when it runs, because the button may be gone by
    // the time the video ends.
    engine::Ref<RvAdButton> self = this;
    auto callback = [self](bool ok) {
        if (RvAdButton* button = self.get()) button->GiveReward(ok);
    };
    // Without an ad service the callback runs at once with false, so GiveReward must handle
    // failure.
    if (AdsManager* ads = AdsManager::Get()) ads->ShowRewarded(callback, placement);
    else callback(false);
}

void RvAdButton::EmitGrant(const std::string& what, float amount) {
    engine::EventStream::Emit("grant", {{"what", what}, {"amount", amount}});
}

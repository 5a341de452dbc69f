#include "app/RewardedChoice.h"

#include <cstdint>
#include <vector>

#include "endgame/RewardMultiplierItemPicker.h"
#include "endgame/RewardMultiplierPanel.h"
#include "framework/BA.h"
#include "framework/PanelManager.h"
#include "offers/RewardedGloveItemMainPanel.h"
#include "offers/RvGlove.h"
#include "offers/RvPanel.h"
#include "offers/RvRewardMultiplier.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/sdk/AdMediation.h"

using BaseAssets::BA;
using BaseAssets::PanelManager;

namespace {
constexpr int64_t kOfferPatienceFrames = 300;
constexpr int64_t kPatienceFrames = 480;  // for a video and the best segment; then it goes without or as it is

// The offers already asked for; their objects vanish with the level.
engine::Ref<engine::SceneObject> askedPanel, askedGlove, askedMultiplier;
engine::Ref<engine::SceneObject> multiplierSeen, offerSeen;
int64_t offerSeenAt = 0;
int64_t multiplierSeenAt = 0;

RewardedTap Hold(const engine::SceneObject* control = nullptr) { return {true, control}; }

// The offers are part of the level scene: each kind is gathered once per loaded level (shown or not, in
// hierarchy order), so a frame looks through a handful of components instead of the whole scene.
template <class T> T* Shown() {
    static engine::Ref<PanelManager> gatheredFor;
    static std::vector<engine::Ref<T>> gathered;
    PanelManager* level = PanelManager::manager.get();
    if (!level || gatheredFor.get() != level) {
        gathered.clear();
        for (T* c : engine::FindAll<T>(true)) gathered.emplace_back(c);
        gatheredFor = level;
    }
    for (const engine::Ref<T>& ref : gathered)
        if (T* c = ref.get(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

// A video may still be loading (one may have played on the last win panel): the offer waits a little for it.
RewardedTap ChooseOffer(RvPanel& offer) {
    engine::SceneObject* panel = offer.offerPanelGO.get();
    if (!panel) return {};
    const int64_t now = engine::Time::frameCount();
    if (offerSeen.get() != panel) {
        offerSeen = panel;
        offerSeenAt = now;
    }
    if (askedPanel.get() != panel) {
        if (offer._isRVAvailable) {
            askedPanel = panel;
            return Hold(&offer.gameObject());
        }
        if (now - offerSeenAt < kOfferPatienceFrames) return Hold();
    }
    engine::Transform* decline = panel->transform().Find("No Thanks");
    if (decline && decline->gameObject().activeInHierarchy()) return Hold(&decline->gameObject());
    return Hold();  // the decline shows in a moment
}

// A full bar shows its claim button after a short while: wait for it, then take the glove.
RewardedTap ChooseGlove(RewardedGloveItemMainPanel& progress) {
    if (progress.isNoGlovesLeft || progress.targetFillValue < 1 || askedGlove.get() == &progress.gameObject())
        return {};
    engine::SceneObject* claim = progress.button.get();
    if (!claim || !claim->activeInHierarchy()) return Hold();
    auto* glove = claim->GetComponentInChildren<RvGlove>();
    if (!glove || !glove->_isRVAvailable) return {};
    askedGlove = &progress.gameObject();
    return Hold(&glove->gameObject());
}

// Waits a while for a video to be ready (one may just have played) and for the pointer to reach the best
// segment (the button's multiplier), then takes the reward.
RewardedTap ChooseMultiplier(RvRewardMultiplier& claim) {
    // Asked, and no video is playing: it did not pay (a paid one leaves the level at once); go on without.
    if (askedMultiplier.get() == &claim.gameObject()) return {};
    const int64_t now = engine::Time::frameCount();
    if (multiplierSeen.get() != &claim.gameObject()) {
        multiplierSeen = &claim.gameObject();
        multiplierSeenAt = now;
    }
    const bool patient = now - multiplierSeenAt < kPatienceFrames;
    if (!claim._isRVAvailable) return patient ? Hold() : RewardedTap{};
    const RewardMultiplierPanel* panel = claim.rewardMultiplierPanel.get();
    const RewardMultiplierItemPicker* pointer = panel ? panel->rewardMultiplierItemPicker.get() : nullptr;
    const bool best = pointer && pointer->PickedMultiplierValue() >= static_cast<float>(claim.MultiplierValue());
    if (!best && patient) return Hold();
    askedMultiplier = &claim.gameObject();
    return Hold(&claim.gameObject());
}
}  // namespace

RewardedTap ChooseRewarded() {
    if (engine::AdMediation* ads = engine::AdMediation::Find(); ads && ads->IsShowingFullScreenAd()) return Hold();
    switch (BA::gameStatus) {
        case BA::GameStatus::Start:
            if (RvPanel* offer = Shown<RvPanel>()) return ChooseOffer(*offer);
            return {};
        case BA::GameStatus::Win:
            if (auto* progress = Shown<RewardedGloveItemMainPanel>())
                if (const RewardedTap glove = ChooseGlove(*progress); glove.hold) return glove;
            if (RvRewardMultiplier* claim = Shown<RvRewardMultiplier>()) return ChooseMultiplier(*claim);
            return {};
        default: return {};
    }
}

/*
 * Runs a banner, an interstitial and a rewarded video from the mediation's events. OnCreate loads
 * the settings and subscribes; the first successful initialization shows the banner and requests
 * both full-screen formats. From then on the handlers keep those two loaded: a failure schedules a
 * delayed retry, and a closed ad requests the next one. Handlers compare the ad unit first,
 * because other units share the same mediation. config_ must be set before subscribing, since the
 * handlers use it unchecked.
 */
#include "services/NorvaneAdsManager.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Registry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "services/NorvaneConfig.h"

namespace Norvane {

using engine::AdMediation;

ENGINE_COMPONENT(AdsManager, "Norvane.AdsManager") {}

void AdsManager::OnCreate() {
    config_ = engine::Resources::LoadSingle<NorvaneConfig>();
    // Without settings nothing is subscribed, so no handler runs with a null config_, and both
    // ready queries answer false.
    if (!config_) return;
    AdMediation& m = AdMediation::Get();
    // Subscribing comes before the check below, so an initialization that finishes later still
    // reaches the handler.
    Subscribe(m);
    // The publisher's ad service starts the mediation; once it is up, this component sets up its own units.
    if (m.IsInitialized()) OnSdkInitialized(m.Configuration());
}

void AdsManager::OnDestroy() {
    if (AdMediation* m = AdMediation::Find()) Unsubscribe(*m);
}

void AdsManager::Subscribe(AdMediation& m) {
    subscribed_ = true;
    m.onSdkInitialized.Add(this, &AdsManager::OnSdkInitialized);
    m.interstitial.onLoaded.Add(this, &AdsManager::OnLoaded);
    m.rewarded.onLoaded.Add(this, &AdsManager::OnLoaded);
    m.interstitial.onLoadFailed.Add(this, &AdsManager::OnInterstitialLoadFailed);
    m.rewarded.onLoadFailed.Add(this, &AdsManager::OnRewardedLoadFailed);
    m.onRewardReceived.Add(this, &AdsManager::OnReward);
    m.rewarded.onHidden.Add(this, &AdsManager::OnRewardedHidden);
    m.interstitial.onHidden.Add(this, &AdsManager::OnInterstitialHidden);
}

void AdsManager::Unsubscribe(AdMediation& m) {
    if (!subscribed_) return;
    subscribed_ = false;
    m.onSdkInitialized.Remove(this, &AdsManager::OnSdkInitialized);
    m.interstitial.onLoaded.Remove(this, &AdsManager::OnLoaded);
    m.rewarded.onLoaded.Remove(this, &AdsManager::OnLoaded);
    m.interstitial.onLoadFailed.Remove(this, &AdsManager::OnInterstitialLoadFailed);
    m.rewarded.onLoadFailed.Remove(this, &AdsManager::OnRewardedLoadFailed);
    m.onRewardReceived.Remove(this, &AdsManager::OnReward);
    m.rewarded.onHidden.Remove(this, &AdsManager::OnRewardedHidden);
    m.interstitial.onHidden.Remove(this, &AdsManager::OnInterstitialHidden);
}

void AdsManager::OnSdkInitialized(const engine::AdSdkConfiguration& configuration) {
    // started_ lets the setup run once, whether it is reached from OnCreate or from the event. A
    // failed initialization leaves it unset, so a later successful one still counts.
    if (!configuration.initialized || started_) return;
    started_ = true;
    AdMediation& m = AdMediation::Get();
    if (!config_->AndroidBannerID.empty()) {
        m.CreateBanner(config_->AndroidBannerID, engine::BannerPosition::BottomCenter);
        m.SetBannerBackgroundColor(config_->AndroidBannerID, engine::Color::White());
        m.ShowBanner(config_->AndroidBannerID);
    }
    LoadInterstitial();
    LoadRewarded();
}

void AdsManager::LoadInterstitial() {
    if (!config_->AndroidInterstitialID.empty()) AdMediation::Get().LoadInterstitial(config_->AndroidInterstitialID);
}
void AdsManager::LoadRewarded() {
    if (!config_->AndroidRewardedID.empty()) AdMediation::Get().LoadRewardedAd(config_->AndroidRewardedID);
}

float AdsManager::NextRetrySeconds() const {
    // The capped exponent limits the wait: one failure gives 2 seconds, three give 8, six or more
    // give 64.
    return std::pow(2.0f, static_cast<float>(std::min(kMaxRetryExponent, failures_)));
}

void AdsManager::OnLoaded(const engine::AdInfo& ad) {
    // Both formats share the counter, so a loaded interstitial also shortens the next retry of the
    // rewarded video.
    if (ad.adUnitId == config_->AndroidInterstitialID || ad.adUnitId == config_->AndroidRewardedID) failures_ = 0;
}

void AdsManager::OnInterstitialLoadFailed(const std::string& adUnitId, const engine::AdError&) {
    if (adUnitId != config_->AndroidInterstitialID) return;
    // Counted before the delay is computed, so a first failure waits 2 seconds rather than 1.
    ++failures_;
    Invoke(&AdsManager::LoadInterstitial, NextRetrySeconds());
}

void AdsManager::OnRewardedLoadFailed(const std::string& adUnitId, const engine::AdError&) {
    if (adUnitId != config_->AndroidRewardedID) return;
    ++failures_;
    Invoke(&AdsManager::LoadRewarded, NextRetrySeconds());
}

bool AdsManager::IsInterstitialReady() const {
    return config_ && AdMediation::Get().IsInterstitialReady(config_->AndroidInterstitialID);
}
bool AdsManager::IsRewardedReady() const {
    return config_ && AdMediation::Get().IsRewardedAdReady(config_->AndroidRewardedID);
}

void AdsManager::ShowInterstitial() {
    if (IsInterstitialReady()) AdMediation::Get().ShowInterstitial(config_->AndroidInterstitialID);
}

void AdsManager::ShowRewarded(std::function<void(bool)> callback) {
    if (!IsRewardedReady()) {
        if (callback) callback(false);
        return;
    }
    // Cleared for each showing, so a reward from an earlier video cannot count for this one.
    rewardEarned_ = false;
    rewardedCallback_ = std::move(callback);
    AdMediation::Get().ShowRewardedAd(config_->AndroidRewardedID);
}

void AdsManager::OnReward(const engine::AdReward&, const engine::AdInfo& ad) {
    // The reward is just noted here; the caller hears of it when the video closes.
    if (ad.adUnitId == config_->AndroidRewardedID) rewardEarned_ = true;
}

void AdsManager::OnRewardedHidden(const engine::AdInfo& ad) {
    if (ad.adUnitId != config_->AndroidRewardedID) return;
    // The member is emptied before the callback runs, so a callback that calls ShowRewarded again
    // can store a new one without losing it.
    auto callback = std::move(rewardedCallback_);
    rewardedCallback_ = nullptr;
    LoadRewarded();
    if (callback) callback(rewardEarned_);
}

void AdsManager::OnInterstitialHidden(const engine::AdInfo& ad) {
    if (ad.adUnitId == config_->AndroidInterstitialID) LoadInterstitial();
}

}  // namespace Norvane

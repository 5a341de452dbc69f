#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/sdk/AdMediation.h"

namespace engine {
class SceneObject;
}

namespace Quorvex::GameUtils {

class QVConfig;

// The game's side of the ad mediation: rewarded videos, paced interstitials and the banner, load retries,
// the game clock stopped while a rewarded video plays, and revenue reports. One persistent component,
// reached through QVManager::instance->adsManager (or AdsManager::Get()).
class AdsManager : public engine::Component {
public:
    static constexpr float kLoadRetrySeconds = 2;
    static constexpr double kRevenueThreshold = 0.0001;  // US dollars gathered before an impression is reported
    static constexpr size_t kImpressionHistory = 100;    // impressions kept per format
    static constexpr const char* kBannerPlacement = "MY_BANNER_PLACEMENT";
    static constexpr const char* kRevenueFile = "ad_revenue.json";

    // Readiness of a rewarded video: true when one has loaded, false when one failed to display or closed.
    static inline engine::Event<bool> OnRvReadyStatusChange;
    // The ad service of the publisher framework's root, or null.
    static AdsManager* Get();

    // Content fields.
    engine::Ref<engine::SceneObject> iLoader;        // spinner, turned while it shows
    engine::Ref<engine::SceneObject> iInterstitial;  // cover shown while an interstitial is on its way
    engine::Ref<engine::SceneObject> iBanner;        // placeholder under the banner
    float delayInterstitialOverride = -1;            // >= 0: replaces QVConfig.InterstitialInterval
    bool rewardedResetDelayOverride = false;

    // State.
    float delayInterstitial = 0;  // seconds of real time before the next interstitial may show
    bool rewardedVisible = false;

    bool IsRvReady() const { return isRvReady_; }
    // Calls action(false) at once and returns false when no video can show; otherwise the action runs once,
    // when the video closes, with true only if the reward was earned (never if the video fails to display).
    // `placement` names the offer in the "ad" event of the events stream.
    bool ShowRewarded(std::function<void(bool)> action, const std::string& placement = "");
    // Refused (the action, if any, runs at once): no interstitial or still paced. Otherwise shows it now
    // (delai <= 0) or after delai seconds of scaled time, with the cover iInterstitial when delai >= 0; the
    // action runs when it closes.
    bool ShowInterstitial(std::function<void()> action, float delai, bool force);
    bool IsInterstitial(bool force) const;
    void HideBanner(bool hide);
    // The consent screen when the mediation says it applies (the banner steps aside meanwhile), else the
    // privacy-policy page.
    void DisplayGDPR();
    float GetInterstitialDelay() const;

    // The impressions reported per format ("ads_rewarded", "ads_interstitial", "ads_banner"), latest last.
    const std::vector<engine::AdInfo>& Impressions(engine::AdFormat format) const;
    static const char* ImpressionListName(engine::AdFormat format);
    // Revenue below the threshold waiting under its key (format, network, country joined by '_').
    const std::map<std::string, double>& PendingRevenue() const { return pendingRevenue_; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void _ShowInterstitial();
    void LoadInterstitial();
    void LoadRewarded();
    void Subscribe(engine::AdMediation& mediation);
    void Unsubscribe(engine::AdMediation& mediation);
    bool IsOwnUnit(const engine::AdInfo& ad) const;
    const std::string& UnitOf(engine::AdFormat format) const;
    void SetRvReady(bool ready);

    void OnSdkInitialized(const engine::AdSdkConfiguration& configuration);
    void OnRewardedLoaded(const engine::AdInfo& ad);
    void OnRewardedLoadFailed(const std::string& adUnitId, const engine::AdError& error);
    void OnRewardedDisplayed(const engine::AdInfo& ad);
    void OnRewardedDisplayFailed(const engine::AdError& error, const engine::AdInfo& ad);
    void OnRewardReceived(const engine::AdReward& reward, const engine::AdInfo& ad);
    void OnRewardedHidden(const engine::AdInfo& ad);
    void OnInterstitialLoaded(const engine::AdInfo& ad);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const engine::AdError& error);
    void OnInterstitialDisplayFailed(const engine::AdError& error, const engine::AdInfo& ad);
    void OnInterstitialHidden(const engine::AdInfo& ad);
    void OnAdRevenuePaid(const engine::AdInfo& ad);

    void LoadRevenueTable();
    void SaveRevenueTable() const;

    const QVConfig* config_ = nullptr;
    bool subscribed_ = false;
    bool sdkReady_ = false;
    bool bannerCreated_ = false, interstitialSetUp_ = false, rewardedSetUp_ = false;
    bool interstitialLoaded_ = false;
    bool isRvReady_ = false;
    bool rewardEarned_ = false;
    float savedTimeScale_ = 1;
    std::function<void(bool)> rewardedAction_;
    std::string rewardedPlacement_;
    std::function<void()> interstitialAction_;
    std::map<std::string, double> pendingRevenue_;
    std::vector<engine::AdInfo> impressions_[3];
};

}  // namespace Quorvex::GameUtils

#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdMediation.h"

namespace Norvane {

class NorvaneConfig;

// The developer SDK's own ad component: a white bottom banner, an interstitial and a rewarded video on its
// own ad units of the same mediation. Failed loads retry after 2^min(6, n) seconds, n counting failures of
// either format since the last load that worked. It leaves the game clock alone.
class AdsManager : public engine::Component {
public:
    static constexpr int kMaxRetryExponent = 6;

    bool IsInterstitialReady() const;
    bool IsRewardedReady() const;
    int FailureCount() const { return failures_; }
    float NextRetrySeconds() const;
    void ShowInterstitial();
    // callback(false) at once when no video is ready; otherwise callback(rewarded) when it closes.
    void ShowRewarded(std::function<void(bool)> callback);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Subscribe(engine::AdMediation& m);
    void Unsubscribe(engine::AdMediation& m);
    void OnSdkInitialized(const engine::AdSdkConfiguration& configuration);
    void LoadInterstitial();
    void LoadRewarded();
    void OnLoaded(const engine::AdInfo& ad);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const engine::AdError& error);
    void OnRewardedLoadFailed(const std::string& adUnitId, const engine::AdError& error);
    void OnReward(const engine::AdReward& reward, const engine::AdInfo& ad);
    void OnRewardedHidden(const engine::AdInfo& ad);
    void OnInterstitialHidden(const engine::AdInfo& ad);

    const NorvaneConfig* config_ = nullptr;
    bool subscribed_ = false, started_ = false, rewardEarned_ = false;
    int failures_ = 0;
    std::function<void(bool)> rewardedCallback_;
};

}  // namespace Norvane

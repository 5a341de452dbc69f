#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/content/Asset.h"

namespace Quorvex::GameUtils {

// The publisher framework's configuration asset (the single "QVConfig" of the content). The SDK key and
// the ad-unit identifiers are settings; they are never written to the log.
class QVConfig : public engine::Asset {
public:
    std::string SdkKey;               // 86 letters, digits, '-' and '_'
    std::string AndroidInterstitial;  // ad-unit identifiers; empty leaves that format off
    std::string AndroidRewarded;
    std::string AndroidBanner;
    float InterstitialInterval = 30;  // seconds of real time between interstitials
    bool rewardedResetDelay = false;  // a rewarded video restarts the interstitial pause
    bool BannerDisplayOnInit = true;
    std::vector<int> activeLogs;
    std::string PrivacyPolicyUrl;  // the page DisplayGDPR opens where no consent dialog applies  // the log categories
                                   // switched on; 4 is the ad mediation's verbose log

    bool IsLogActive(int category) const {
        return std::find(activeLogs.begin(), activeLogs.end(), category) != activeLogs.end();
    }
    bool HasAnyAdUnit() const {
        return !AndroidInterstitial.empty() || !AndroidRewarded.empty() || !AndroidBanner.empty();
    }
};

}  // namespace Quorvex::GameUtils

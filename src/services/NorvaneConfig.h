#pragma once
#include <string>

#include "platform/content/Asset.h"

namespace Norvane {

// The developer SDK's settings (the single "NorvaneConfig" of the content): the ad units of its own ad
// component and the analytics and social keys. They are settings and never reach a log.
class NorvaneConfig : public engine::Asset {
public:
    std::string IOSBannerID = "3f9a1c7e5b2d4a68";
    std::string IOSInterstitialID = "8d2e6b4f1a9c3e57";
    std::string IOSRewardedID = "c41b7e9d2f6a8053";
    std::string AndroidBannerID = "6e3a9f1d7c5b2e84";
    std::string AndroidInterstitialID = "a7d4c2e8f1b9365e";
    std::string AndroidRewardedID = "2b8f5d1e9a7c4e36";
    std::string analyticsIosGameKey, analyticsIosSecretKey;
    std::string analyticsAndroidGameKey, analyticsAndroidSecretKey;
    std::string socialAppId, socialClientToken;
};

}  // namespace Norvane

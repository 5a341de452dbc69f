/*
 * Registers the settings asset and ties each content field name to a string member. AdsManager
 * loads the single instance and takes its banner, interstitial and rewarded units from the Android
 * fields.
 */
#include "services/NorvaneConfig.h"

#include "platform/content/Registry.h"

namespace Norvane {

// The quoted names are independent of the C++ members: renaming a member leaves them alone, while
// changing a string changes the name the field is registered under.
ENGINE_ASSET(NorvaneConfig, "NorvaneConfig") {
    t.Field("IOSBannerID", &NorvaneConfig::IOSBannerID)
        .Field("IOSInterstitialID", &NorvaneConfig::IOSInterstitialID)
        .Field("IOSRewardedID", &NorvaneConfig::IOSRewardedID)
        .Field("AndroidBannerID", &NorvaneConfig::AndroidBannerID)
        .Field("AndroidInterstitialID", &NorvaneConfig::AndroidInterstitialID)
        .Field("AndroidRewardedID", &NorvaneConfig::AndroidRewardedID)
        .Field("analyticsIosGameKey", &NorvaneConfig::analyticsIosGameKey)
        .Field("analyticsIosSecretKey", &NorvaneConfig::analyticsIosSecretKey)
        .Field("analyticsAndroidGameKey", &NorvaneConfig::analyticsAndroidGameKey)
        .Field("analyticsAndroidSecretKey", &NorvaneConfig::analyticsAndroidSecretKey)
        .Field("socialAppId", &NorvaneConfig::socialAppId)
        .Field("socialClientToken", &NorvaneConfig::socialClientToken);
}

}  // namespace Norvane

/*
 * Registers the publisher's settings asset, tying each content field name to its member. The names
 * mix capitalised and lower-case first letters, and each string has to keep the exact spelling
 * that the content uses.
 */
#include "services/QVConfig.h"

#include "platform/content/Registry.h"

namespace Quorvex::GameUtils {

ENGINE_ASSET(QVConfig, "QVConfig") {
    t.Field("SdkKey", &QVConfig::SdkKey)
        .Field("AndroidInterstitial", &QVConfig::AndroidInterstitial)
        .Field("AndroidRewarded", &QVConfig::AndroidRewarded)
        .Field("AndroidBanner", &QVConfig::AndroidBanner)
        .Field("InterstitialInterval", &QVConfig::InterstitialInterval)
        .Field("rewardedResetDelay", &QVConfig::rewardedResetDelay)
        .Field("BannerDisplayOnInit", &QVConfig::BannerDisplayOnInit)
        .Field("activeLogs", &QVConfig::activeLogs)
        .Field("PrivacyPolicyUrl", &QVConfig::PrivacyPolicyUrl);
}

}  // namespace Quorvex::GameUtils

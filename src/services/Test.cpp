/*
 * Requests a rewarded video through the NorvaneManager root, and does nothing when the root or its
 * ad component is absent.
 */
#include "services/Test.h"

#include "platform/content/Registry.h"
#include "platform/core/Log.h"
#include "services/NorvaneAdsManager.h"
#include "services/NorvaneManager.h"

ENGINE_COMPONENT(Test, "Test") { t.Method("ShowAd", &Test::ShowAd); }

void Test::ShowAd() {
    Norvane::NorvaneManager* root = Norvane::NorvaneManager::Instance.get();
    Norvane::AdsManager* ads = root ? root->AdsManager.get() : nullptr;
    if (!ads) return;
    // Logged for either result, and at once when no video is ready.
    ads->ShowRewarded([](bool) { engine::Log::Info("Completed"); });
}

/*
 * Keeps one root object alive across scene loads and caches the ad and analytics components found
 * on it, so callers reach both through Instance.
 */
#include "services/NorvaneManager.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "services/AnalyticsManager.h"
#include "services/NorvaneAdsManager.h"

namespace Norvane {

ENGINE_COMPONENT(NorvaneManager, "NorvaneManager") {}

void NorvaneManager::OnCreate() {
    if (Instance && Instance.get() != this) {
        engine::SceneObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
    engine::SceneObject::KeepAcrossLoads(&gameObject());
    AdsManager = GetComponent<Norvane::AdsManager>();
    AnalyticsManager = GetComponent<::AnalyticsManager>();
}

void NorvaneManager::OnDestroy() {
    // A rejected copy is destroyed too; the comparison keeps it from clearing the surviving root's
    // reference.
    if (Instance.get() == this) Instance = nullptr;
}

}  // namespace Norvane

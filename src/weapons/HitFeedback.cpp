#include "weapons/HitFeedback.h"

#include "framework/BA.h"

void PlayLightHitFeedback() {
    BaseAssets::BA::PlayHaptic(BaseAssets::BA::HapticTypes::LightImpact);
}

/*
 * Only the shake needs an instance; the haptic plays even without a camera shake.
 */
#include "weapons/HitFeedback.h"

#include "camera/CameraShake.h"
#include "framework/BA.h"

void PlayLightHitFeedback() {
    if (CameraShake::Instance) CameraShake::Instance->Shake(CameraShake::ShakeTypes::Light);
    BaseAssets::BA::PlayHaptic(BaseAssets::BA::HapticTypes::LightImpact);
}

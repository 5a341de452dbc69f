#pragma once

// What the player feels when a shot lands on a gate or an obstacle with health: a light camera shake and
// a light haptic pulse.
void PlayLightHitFeedback();

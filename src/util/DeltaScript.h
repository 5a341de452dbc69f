#pragma once
#include "platform/core/Component.h"

// The finger's drag since the last frame, in units of a 720 x 1280 reference screen scaled by `sens`
// (a drag across a tenth of the screen width gives 0.72). Only one is active: a second one switches
// itself off. The runner's sideways steering reads scr->deltaX every frame.
class DeltaScript : public engine::Component {
public:
    static inline DeltaScript* scr = nullptr;
    static inline float sens = 0.01f;
    static inline float mulX = 1, mulY = 1;  // reference pixels per screen pixel, as the screen is now

    float lastPositionX = 0, lastPositionY = 0;  // pointer position in pixels at the last frame
    float deltaX = 0, deltaY = 0;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void FollowScreenSize();
};

#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

// A button that pays its boost after a rewarded video: interactable only while a video is ready; a click
// asks the ad service for one and the boost is granted only when the video was watched to the reward.
class RvAdButton : public engine::Component {
public:
    bool _isRVAvailable = false;

    void OnEnable() override;
    void OnDisable() override;

    virtual void WhenClicked();
    virtual void GiveReward(bool isSuccesfull) = 0;
    virtual void ButtonFunctions() = 0;
    virtual void SetButtonOnRVAvailability(bool RVReady);

    // The readiness of the ad service (false when there is none).
    static bool IsRvReady();

protected:
    // Greys the button out (or not) without touching the subscription.
    void ShowAvailability(bool available, const engine::Ref<engine::SceneObject>& disabledImage);
    // Asks for a video that calls back GiveReward; the button's type names the placement.
    void RequestVideo();
    // Follows the ad service's readiness from now on.
    void FollowReadiness();
    // Writes a "grant" event.
    static void EmitGrant(const std::string& what, float amount);

private:
    bool following_ = false;
};

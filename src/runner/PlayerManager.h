#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SlideMovement;
class AnimatorHandler;

// The runner's registry: other code finds the runner, its movement and its speeds here.
// Its transform is the runner's transform.
//
// Hands for the weapons: the runner template keeps an empty "Visual/Hands/Gun Holder" (right hand) and
// "Visual/Hands/Left Gun Holder" (left hand, for the doubled gun) that lean with the body.
class PlayerManager : public engine::Component {
public:
    static inline engine::Ref<PlayerManager> Instance;

    float GameSpeed = 0;             // forward speed on the normal road
    float EndGameSpeed = 0;          // forward speed on the end-game road
    float GateCollectThreshold = 0;  // seconds after a gate is collected during which no other gate counts

    ::SlideMovement* SlideMovement() const { return slideMovement_.get(); }
    ::AnimatorHandler* AnimatorHandler() const { return animatorHandler_.get(); }

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Ref<::SlideMovement> slideMovement_;
    engine::Ref<::AnimatorHandler> animatorHandler_;
};

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}
class BulletCollector;
class TutorialHand;

// Shows the drag the first time a player meets the manual placement phase, until one drag swaps.
class TutorialManager : public engine::Component {
public:
    static inline engine::Ref<TutorialManager> Instance;

    engine::Ref<engine::SceneObject> canvas;  // the overlay
    engine::Ref<TutorialHand> hand;

    void AmmoPlacementTutorial(BulletCollector* bulletCollector);
    void CompleteTutorial();
    // The phase ended without a swap: the overlay goes with it, and the gesture is still to be learned.
    void CloseTutorial();

    void OnCreate() override;
    void OnDestroy() override;
};

#pragma once
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine
class Ammo;
class BulletCollector;
class RightHand;

// The placement phase at the bullet collector: collected ammo go into the first magazine's weakest slots,
// one after another by themselves, or where the player drags them until the apply button is pressed.
class MidGame : public engine::Component {
public:
    using Swap = std::pair<Ammo*, Ammo*>;  // (magazine slot, collected ammo)

    static inline engine::Ref<MidGame> Instance;

    bool IsActive = false;
    engine::Ref<engine::Animation> anim;  // clips "MidGame" (into the phase) and "Game" (back to running)
    engine::Ref<engine::Transform> gun1, gun2;
    engine::Ref<engine::Transform> mag1, mag2;
    engine::Ref<::RightHand> rightHand;
    glm::vec3 gun1OriginalPosition{0}, gun2OriginalPosition{0};
    engine::Ref<BulletCollector> bulletCollector;

    ::RightHand* RightHand() const { return rightHand.get(); }

    void StartMidGame(BulletCollector* collector);
    void FinishMidGame();
    void AnimationEnd();

    // The weakest of a list; among equal values the earliest. Null for an empty list.
    static Ammo* LowestAmmo(const std::vector<Ammo*>& ammos);
    // The automatic placement's swaps, decided from the values now: each collected ammo in row order takes the
    // weakest remaining slot when it is stronger. Only the first `collectedCount` entries of `collected` count.
    static std::vector<Swap> Pairs(std::vector<Ammo*> slots, const std::vector<Ammo*>& collected, int collectedCount);

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine LocateAutomatically();
    engine::Routine EnableLeaningAfter(float seconds);
    void ArrangeStand();
    void LeaveStand();
    void PlayClip(const char* clip);
    void ShowPhaseControls(bool shown);
};

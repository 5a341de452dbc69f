// Swapping a collected ammo into a magazine slot during the placement phase.
#include <limits>

#include "ammo/Ammo.h"
#include "ammo/Locating.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "framework/BA.h"
#include "midgame/AmmoDrager.h"
#include "midgame/MidGame.h"
#include "midgame/RightHand.h"
#include "platform/core/EventStream.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"

namespace {

// Used by the manual replacement only; the automatic one drops the thrown ammo instead of sending
// it back.
constexpr float kBackToLineDelay = 1.5f;

// Compares addresses, since several slots can hold equal values. An ammo outside the row gives -1.
int IndexOf(const Magazine& magazine, const Ammo& ammo) {
    const auto& ammos = magazine.Ammos();
    for (size_t i = 0; i < ammos.size(); ++i)
        if (ammos[i].get() == &ammo) return static_cast<int>(i);
    return -1;
}

// The slot takes the collected ammo's place and value and the collected ammo the slot's.
void Swap(const Magazine& magazine, Ammo& targetAmmo, Ammo& newAmmo) {
    // Both values are read before either is written. A slot of 10 and a collected 25 end as a slot
    // of 25 and a loose ammo of 10. The objects keep their roles: the slot's ammo stays in the
    // list, so no entry has to be exchanged.
    const float targetValue = targetAmmo.Value(), newValue = newAmmo.Value();
    engine::EventStream::Emit("swap", {{"slot", IndexOf(magazine, targetAmmo)}, {"from", targetValue}, {"to", newValue}});
    const glm::vec3 targetPosition = targetAmmo.transform().position();
    const glm::vec3 newPosition = newAmmo.transform().position();
    newAmmo.transform().SetPosition(targetPosition);
    newAmmo.SetValue(targetValue);
    targetAmmo.transform().SetPosition(newPosition);
    targetAmmo.SetValue(newValue);
}

RightHand* PhaseHand() { return MidGame::Instance ? MidGame::Instance->RightHand() : nullptr; }

}  // namespace

// Mirrors take part in the search, so the nearest entry can be one. With a live slot at 0.6 and a
// mirror at 0.4, the result is false together with the mirror. An empty row gives false and null.
std::pair<bool, Ammo*> Magazine::GetAmmoClosest(const engine::Transform& target) const {
    Ammo* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ammo : ammos) {
        if (!ammo) continue;
        const float distance = glm::distance(ammo->transform().position(), target.position());
        if (distance < nearestDistance) {
            nearest = ammo.get();
            nearestDistance = distance;
        }
    }
    // Without a manager the reach is 0, which no distance is below, so nothing can be replaced.
    // The comparison is strict: an ammo exactly at the reach is refused.
    const float reach = MagazineManager::Instance ? MagazineManager::Instance->ReplaceDistance() : 0;
    return {nearest && nearestDistance < reach && !nearest->imitate, nearest};
}

// The phase's hand reaches for the slot while the old value is thrown out; that ammo then comes back to the row.
void Magazine::ReplaceAmmo(Ammo* targetAmmo, Ammo* newAmmo) {
    if (!targetAmmo || !newAmmo) return;
    // Stays set until the throw completes, so Replacing() covers the whole movement and not just
    // the swap.
    replacing_ = true;
    Swap(*this, *targetAmmo, *newAmmo);
    if (RightHand* hand = PhaseHand()) hand->SetTarget(&targetAmmo->transform());
    // After the swap targetAmmo stands where the collected ammo was let go, so the throw starts in
    // the slot and ends two units forward of that point.
    const glm::vec3 ejected = targetAmmo->transform().position() + engine::kForward * 2.0f;
    engine::Ref<Ammo> thrown = newAmmo;
    engine::Tween::Move(newAmmo->transform(), ejected, 0.4f)
        .SetEase(engine::Ease::InCubic)
        .SetLink(*this)
        .OnComplete([this, thrown] {
            if (RightHand* hand = PhaseHand()) hand->BackToStartPosition();
            if (AmmoDrager* drager = thrown ? thrown->gameObject().GetComponent<AmmoDrager>() : nullptr)
                drager->BackToLine(kBackToLineDelay);
            replacing_ = false;
        });
    // The swap put the slot's ammo, now with the new value, at the collected ammo's old place.
    // Moving it to its local origin makes the new value seem to fly into the slot.
    engine::Tween::LocalMove(targetAmmo->transform(), glm::vec3(0), 0.5f);
    onReplace.Invoke();
}

// The collected ammo first travels to the slot and the swap waits for its arrival. Unlike
// ReplaceAmmo, this neither sets replacing_ nor raises onReplace.
void Magazine::ReplaceAmmoAuto(Ammo* targetAmmo, Ammo* newAmmo) {
    if (!targetAmmo || !newAmmo) return;
    const glm::vec3 slot = targetAmmo->transform().position();
    engine::Ref<Ammo> target = targetAmmo, fresh = newAmmo;
    auto finish = [this, target, fresh] {
        // Either ammo may be gone by the time the movement ends; then no swap takes place.
        if (target && fresh) FinishAutoReplacement(*target, *fresh);
    };
    // Both branches end one unit behind the slot. The curved one first passes a point two units
    // behind and 0.4 to the right.
    if (MoveWhileLocating()) {
        engine::Tween::Scale(newAmmo->transform(), targetAmmo->transform().localScale(), 0.3f);
        const std::vector<glm::vec3> path{slot - engine::kForward * 2.0f + engine::kRight * 0.4f,
                                          slot - engine::kForward};
        engine::Tween::Path(newAmmo->transform(), path, 0.25f, engine::PathType::CatmullRom, 10)
            .SetLink(*this)
            .OnComplete(finish);
    } else {
        engine::Tween::Move(newAmmo->transform(), slot - engine::kForward, 0.3f).SetLink(*this).OnComplete(finish);
    }
}

void Magazine::FinishAutoReplacement(Ammo& targetAmmo, Ammo& newAmmo) {
    Swap(*this, targetAmmo, newAmmo);
    engine::Tween::LocalMove(targetAmmo.transform(), glm::vec3(0), 0.3f);
    // Read after the swap, when targetAmmo has the place the new ammo arrived at, one unit behind
    // the slot. If the row has not moved, the throw therefore ends one unit in front of it.
    const glm::vec3 ejected = targetAmmo.transform().position() + engine::kForward * 2.0f;
    engine::Ref<Ammo> thrown = &newAmmo;
    // The callback uses only the thrown ammo and not the magazine, so this tween is not linked to
    // the component.
    engine::Tween::Move(newAmmo.transform(), ejected, 0.3f).SetEase(engine::Ease::InCubic).OnComplete([thrown] {
        if (AmmoDrager* drager = thrown ? thrown->gameObject().GetComponent<AmmoDrager>() : nullptr) drager->Drop();
    });
    BaseAssets::BA::PlayHaptic(BaseAssets::BA::HapticTypes::LightImpact);
}

/*
 * Lets the player drag a piece of ammo along the line and swap it into the first magazine. Each
 * drag step casts the finger's ray, moves the ammo at the height of the nearest slot, then asks
 * the magazine whether a slot is close enough to take it. Three flags carry the state: `canDrag`
 * permits a drag, `once` marks that its first step is done, and `needToRelease` blocks further
 * steps after a swap until the finger lifts.
 */
#include "midgame/AmmoDrager.h"

#include <algorithm>
#include <cmath>

#include "ammo/Ammo.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "camera/MainCamera.h"
#include "framework/GameManager.h"
#include "midgame/MidGame.h"
#include "midgame/RightHand.h"
#include "platform/content/Registry.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

ENGINE_COMPONENT(AmmoDrager, "AmmoDrager") {
    t.Field("layerMask", &AmmoDrager::layerMask)
        .Field("backPosition", &AmmoDrager::backPosition)
        .Field("zLimit", &AmmoDrager::zLimit)
        .Method("BackToLine", &AmmoDrager::BackToLine)
        .Method("Drop", &AmmoDrager::Drop);
}

namespace {
constexpr float kCastRadius = 0.1f;
constexpr float kCastReach = 100;
constexpr float kReturnSeconds = 0.5f;

MidGame* Phase() { return MidGame::Instance.get(); }
RightHand* PhaseHand() { return Phase() ? Phase()->RightHand() : nullptr; }
Magazine* FirstMagazine() { return MagazineManager::Instance ? MagazineManager::Instance->Magazine1() : nullptr; }
}  // namespace

void AmmoDrager::OnCreate() {
    ammo = GetComponent<::Ammo>();
    const auto* game = BaseAssets::GameManager::Instance.get();
    // Read once at creation: with AutoLocate on, or with no GameManager yet, the ammo starts out
    // undraggable.
    canDrag = game && !game->AutoLocate;
    startZ = transform().position().z;
}

bool AmmoDrager::Live() const { return canDrag && Phase() && Phase()->IsActive; }

void AmmoDrager::OnDrag(engine::PointerEventData& eventData) { DragStep(eventData.position); }

void AmmoDrager::OnPointerUp(engine::PointerEventData&) { Release(); }

void AmmoDrager::DragStep(const glm::vec2& screen) {
    if (!Live() || needToRelease) return;
    if (!once) GlideAtNearestSlot();  // from the first step: without it the ammo drops to the road for a moment
    const MainCamera* main = MainCamera::Instance.get();
    if (main && main->Cam()) {
        ray = main->Cam()->ScreenPointToRay(screen);
        if (engine::Physics().SphereCast(ray.origin, kCastRadius, ray.direction, hit, kCastReach, layerMask)) {
            const glm::vec3 under = UnderFinger();
            // zLimit is an offset from the starting z: with startZ 5 and limits -1 and 2, z stays
            // between 4 and 7. zLimit.x must not exceed zLimit.y, as std::clamp requires.
            pos = {under.x, targetY, std::clamp(under.z, startZ + zLimit.x, startZ + zLimit.y)};
            transform().SetPosition(pos);
        }
    }
    // Runs even when the cast hit nothing; the ammo is then tested where it last stood.
    CheckMagazine();
}

// Where the finger's ray crosses the gliding height. The magazine's slots step down along it while the drag
// surface is flat: taken on the surface itself, the ammo would trail the finger by up to a slot's spacing and
// never reach the slot the finger is on.
glm::vec3 AmmoDrager::UnderFinger() const {
    // A nearly level ray would make the division below blow up, so the point hit on the surface is
    // used instead.
    if (std::abs(ray.direction.y) < 1e-4f) return hit.point;
    // The distance along the ray to height targetY: from y = 10 with direction.y = -0.5 down to y
    // = 2 it is (2 - 10) / -0.5 = 16.
    return ray.GetPoint((targetY - ray.origin.y) / ray.direction.y);
}

void AmmoDrager::GlideAtNearestSlot() {
    Magazine* magazine = FirstMagazine();
    if (const Ammo* slot = magazine ? magazine->GetAmmoClosest(transform()).second : nullptr)
        targetY = slot->transform().position().y;
}

void AmmoDrager::CheckMagazine() {
    Magazine* magazine = FirstMagazine();
    if (!magazine || !ammo) return;
    const auto [ok, slot] = magazine->GetAmmoClosest(transform());
    // `ok` means the slot is to be replaced now; otherwise the nearest slot, if there is one, only
    // sets the height for the next step.
    if (ok) {
        magazine->ReplaceAmmo(slot, ammo.get());
        needToRelease = true;
    } else if (slot) {
        targetY = slot->transform().position().y;
    }
    // The hand is given its target once per drag; Release clears `once` for the next.
    if (once) return;
    if (RightHand* hand = PhaseHand()) hand->SetTarget(&transform());
    once = true;
}

void AmmoDrager::Release() {
    if (!Live()) return;
    // Ammo that went into the magazine stays there; otherwise it jumps back to its place and the
    // hand returns too.
    if (!needToRelease) {
        engine::Tween::LocalJump(transform(), backPosition, 2, 1, kReturnSeconds);
        if (RightHand* hand = PhaseHand()) hand->BackToStartPosition();
    }
    // Clearing canDrag makes Live() refuse further drags until it is set again, as BackToLine does
    // when its move ends.
    once = canDrag = needToRelease = false;
}

void AmmoDrager::ShowCanvas(bool shown) {
    if (ammo && ammo->canvas) ammo->canvas->SetActive(shown);
}

void AmmoDrager::Drop() {
    if (engine::Rigidbody* body = ammo ? ammo->Rigidbody() : nullptr) {
        // A kinematic body ignores forces, so this has to come before the two pushes.
        body->isKinematic = false;
        body->AddForce(engine::kForward * static_cast<float>(engine::Random::Range(0, 50)));
        body->AddTorque(engine::kRight * static_cast<float>(engine::Random::Range(0, 100)));
    }
    ShowCanvas(false);
}

void AmmoDrager::BackToLine(float delay) {
    Drop();
    // The callbacks run later, when this object may be gone; the Ref lets them test for that,
    // which a bare `this` would not.
    engine::Ref<AmmoDrager> self(this);
    engine::Tween::LocalMove(transform(), backPosition, kReturnSeconds)
        .SetDelay(delay)
        .OnStart([self] {
            // Drop left the body to physics. It is made kinematic as the move starts, so that
            // gravity does not work against the tween.
            if (self && self->ammo && self->ammo->Rigidbody()) self->ammo->Rigidbody()->isKinematic = true;
        })
        .OnComplete([self] {
            if (!self) return;
            // Dragging comes back only at the end of the move, so a finger cannot pull against the
            // tween.
            self->canDrag = true;
            self->ShowCanvas(true);
        });
    // glm::quat takes w first, so this is the identity: the ammo turns upright over the same time
    // and delay as the move.
    engine::Tween::LocalRotate(transform(), glm::quat(1, 0, 0, 0), kReturnSeconds).SetDelay(delay);
}

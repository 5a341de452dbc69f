#include "midgame/AmmoDrager.h"

#include <algorithm>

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
}  // namespace

void AmmoDrager::OnCreate() {
    ammo = GetComponent<::Ammo>();
    const auto* game = BaseAssets::GameManager::Instance.get();
    canDrag = game && !game->AutoLocate;
    startZ = transform().position().z;
}

bool AmmoDrager::Live() const { return canDrag && Phase() && Phase()->IsActive; }

void AmmoDrager::OnDrag(engine::PointerEventData& eventData) { DragStep(eventData.position); }

void AmmoDrager::OnPointerUp(engine::PointerEventData&) { Release(); }

void AmmoDrager::DragStep(const glm::vec2& screen) {
    if (!Live() || needToRelease) return;
    const MainCamera* main = MainCamera::Instance.get();
    if (main && main->Cam()) {
        ray = main->Cam()->ScreenPointToRay(screen);
        if (engine::Physics().SphereCast(ray.origin, kCastRadius, ray.direction, hit, kCastReach, layerMask)) {
            const float z = std::clamp(hit.point.z, startZ + zLimit.x, startZ + zLimit.y);
            pos = {hit.point.x, targetY, z};
            transform().SetPosition(pos);
        }
    }
    CheckMagazine();
}

void AmmoDrager::CheckMagazine() {
    Magazine* magazine = MagazineManager::Instance ? MagazineManager::Instance->Magazine1() : nullptr;
    if (!magazine || !ammo) return;
    const auto [ok, slot] = magazine->GetAmmoClosest(transform());
    if (ok) {
        magazine->ReplaceAmmo(slot, ammo.get());
        needToRelease = true;
    } else if (slot) {
        targetY = slot->transform().position().y;
    }
    if (once) return;
    if (RightHand* hand = PhaseHand()) hand->SetTarget(&transform());
    once = true;
}

void AmmoDrager::Release() {
    if (!Live()) return;
    if (!needToRelease) {
        engine::Tween::LocalJump(transform(), backPosition, 2, 1, kReturnSeconds);
        if (RightHand* hand = PhaseHand()) hand->BackToStartPosition();
    }
    once = canDrag = needToRelease = false;
}

void AmmoDrager::ShowCanvas(bool shown) {
    if (ammo && ammo->canvas) ammo->canvas->SetActive(shown);
}

void AmmoDrager::Drop() {
    if (engine::Rigidbody* body = ammo ? ammo->Rigidbody() : nullptr) {
        body->isKinematic = false;
        body->AddForce(engine::kForward * static_cast<float>(engine::Random::Range(0, 50)));
        body->AddTorque(engine::kRight * static_cast<float>(engine::Random::Range(0, 100)));
    }
    ShowCanvas(false);
}

void AmmoDrager::BackToLine(float delay) {
    Drop();
    engine::Ref<AmmoDrager> self(this);
    engine::Tween::LocalMove(transform(), backPosition, kReturnSeconds)
        .SetDelay(delay)
        .OnStart([self] {
            if (self && self->ammo && self->ammo->Rigidbody()) self->ammo->Rigidbody()->isKinematic = true;
        })
        .OnComplete([self] {
            if (!self) return;
            self->canDrag = true;
            self->ShowCanvas(true);
        });
    engine::Tween::LocalRotate(transform(), glm::quat(1, 0, 0, 0), kReturnSeconds).SetDelay(delay);
}

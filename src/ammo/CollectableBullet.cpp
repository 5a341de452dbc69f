/*
 * Carries a road bullet's value from the road to its user. Hits raise it until Collect sends the
 * bullet to the band; Locate then flies it to a slot that takes over the value, while StartFlying
 * sends it to the runner and into the magazine. The flags `collected` and `located` are set once
 * and not cleared here, so a repeated touch or trigger has no effect. SetValue keeps number, text
 * and look together, but the tower needs its own TowerCheck call.
 */
#include "ammo/CollectableBullet.h"

#include <algorithm>

#include "ammo/Ammo.h"
#include "ammo/FlyToTarget.h"
#include "ammo/MagazineManager.h"
#include "camera/CameraShake.h"
#include "economy/CurveMover.h"
#include "framework/BA.h"
#include "framework/Junks.h"
#include "framework/LevelScript.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "runner/PlayerManager.h"
#include "util/Utils.h"
#include "weapons/BulletShell.h"
#include "weapons/DamageIndicator.h"
#include "world/BandLocator.h"

using BaseAssets::BA;

ENGINE_COMPONENT(CollectableBullet, "CollectableBullet") {
    t.Field("_value", &CollectableBullet::_value)
        .Field("_textMesh", &CollectableBullet::_textMesh)
        .Field("pivotRb", &CollectableBullet::pivotRb)
        .Field("solidTower", &CollectableBullet::solidTower)
        .Field("piecedTower", &CollectableBullet::piecedTower)
        .Field("towerHeight", &CollectableBullet::towerHeight)
        .Method("Collect", &CollectableBullet::Collect)
        .Method("StartFlying", &CollectableBullet::StartFlying)
        .Method("Refresh", &CollectableBullet::Refresh);
}

void CollectableBullet::OnCreate() {
    // Taken before any hit, so that TowerCheck can tell later whether this bullet began on a
    // tower.
    _startValue = _value;
    FindParts();
    _bandLocator = GetComponent<BandLocator>();
    _curveMover = GetComponent<CurveMover>();
    _flyToTarget = GetComponent<FlyToTarget>();
    // There is no editor to bake the template's look: the first refresh runs here.
    SetValue(_value);
    TowerCheck(true);
}

void CollectableBullet::FindParts() {
    // Refresh comes here again; without the clear each shell would be listed twice.
    _shells.clear();
    for (BulletShell* shell : GetComponentsInChildren<BulletShell>(true)) _shells.emplace_back(shell);
}

void CollectableBullet::Refresh() {
    FindParts();
    SetValue(_value);
    TowerCheck(true);
}

void CollectableBullet::SetValue(float value) {
    _value = value;
    if (_textMesh) _textMesh->SetText(Utils::LimitedFloatWithDot(value, 1, true));
    ChooseRightVisual(value, true);
}

// Negative values wear the first look; otherwise the first look whose range holds the value, else the last.
BulletShell* CollectableBullet::ChooseRightVisual(float value, bool activateRightOne) {
    if (_shells.empty()) return nullptr;
    // No current look is remembered, so all are switched off first. With `activateRightOne` false
    // the method only answers which look fits and changes nothing.
    if (activateRightOne)
        for (const auto& shell : _shells)
            if (shell) shell->Deactivate(false);
    BulletShell* chosen = _shells.front().get();
    if (value >= 0) {
        chosen = _shells.back().get();
        for (const auto& shell : _shells)
            if (shell && shell->InsideRange(value)) {
                chosen = shell.get();
                break;
            }
    }
    if (activateRightOne && chosen) chosen->Activate(true);
    return chosen;
}

void CollectableBullet::TakeDamage(float damage) {
    if (collected) return;
    float raised = _value + damage;
    // With a value of 4, a hit of 3 and a limit of 5, the sum 7 is cut to 5. Without a level there
    // is no cap.
    if (const auto* level = BaseAssets::LevelScript::Instance.get())
        raised = std::min(raised, level->BulletDamageLimit());
    SetValue(raised);
    TowerCheck(false);
    if (CameraShake::Instance) CameraShake::Instance->Shake(CameraShake::ShakeTypes::Light);
    BA::PlayHaptic(BA::HapticTypes::LightImpact);
}

// With true, tower and height are set directly from the value; with false, it reacts to a hit and
// can only break the tower. A bullet starting at -3 and hit for 2 is at -1 and stays up; the next
// hit of 2 brings it to 1, which swaps the solid tower for the pieces and lets the pivot body
// fall.
void CollectableBullet::TowerCheck(bool manuelChange) {
    if (manuelChange) {
        const bool onTower = _value < 0;
        if (solidTower) solidTower->SetActive(onTower);
        if (pivotRb) pivotRb->transform().SetLocalPosition({0, onTower ? towerHeight : 0, 0});
        return;
    }
    // Hits after the break get past this line as well and set the same states again.
    if (_startValue >= 0 || _value < 0) return;
    if (solidTower) solidTower->SetActive(false);
    if (piecedTower) piecedTower->SetActive(true);
    if (pivotRb) pivotRb->isKinematic = false;
}

void CollectableBullet::Collect() {
    // A bullet below 0 is refused without being marked, so it can still be collected once shots
    // have lifted it.
    if (collected || _value < 0) return;
    collected = true;
    // A broken tower has left this body to physics, which would work against the move to the band.
    if (pivotRb) pivotRb->isKinematic = true;
    engine::EventStream::Emit("collect", {{"value", _value}});
    if (_bandLocator) _bandLocator->Locate();
}

void CollectableBullet::Locate(engine::Transform* target, Ammo* ammo) {
    if (located) return;
    located = true;
    if (!_curveMover || !target) return;
    _curveMover->StopCurve();
    engine::Ref<Ammo> slot = ammo;
    // The value is read on landing, not at the start. The slot gets it before it is shown, so it
    // does not appear with its old number.
    _curveMover->StartCurve(&transform(), transform().position(), 2, target->position(), 2, true, false,
                            [this, slot](engine::SceneObject* arrived) {
                                if (slot) {
                                    slot->SetValue(_value);
                                    slot->Active(true);
                                }
                                arrived->SetActive(false);
                            });
}

void CollectableBullet::StartFlying(float delay) {
    // Leaves its old parent before the wait, so it no longer follows that parent during delay or
    // flight.
    if (BaseAssets::Junks::Instance) transform().SetParent(&BaseAssets::Junks::Instance->transform(), true);
    StartRoutine(FlyAfter(delay));
}

engine::Routine CollectableBullet::FlyAfter(float delay) {
    co_await engine::Wait(delay);
    // The runner is looked up after the delay, not when the flight was ordered.
    if (_flyToTarget && PlayerManager::Instance)
        _flyToTarget->Fly(&PlayerManager::Instance->transform(),
                          [this](engine::SceneObject* flown) { AddToMagazine(flown); });
}

void CollectableBullet::AddToMagazine(engine::SceneObject* flown) {
    // Popup and haptic depend on ChangeAmmo returning true; the flown object is switched off
    // either way.
    if (MagazineManager::Instance && MagazineManager::Instance->ChangeAmmo(_value)) {
        if (DamageIndicator::scr) {
            const glm::vec3 at = transform().position() + (_flyToTarget ? _flyToTarget->offset : glm::vec3(0));
            DamageIndicator::scr->Show(at, "Bullet +" + Utils::LimitedFloatWithDot(_value, 1, true),
                                       DamageIndicator::ColorType::Green);
        }
        BA::PlayHaptic(BA::HapticTypes::LightImpact);
    }
    if (flown) flown->SetActive(false);
}

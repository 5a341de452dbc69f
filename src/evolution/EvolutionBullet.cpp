/*
 * Carries a pickup from its release to the weapon. Either Collect detaches the bullet once, then
 * schedules a physical push and a later flight. Fly switches physics off and sends the bullet
 * through the bar's two points, and OnReach credits the evolution and hides the object. The push
 * settings are kept in members, because the delayed steps take no arguments.
 */
#include "evolution/EvolutionBullet.h"

#include "ammo/FlyToTargetList.h"
#include "evolution/EvolutionBar.h"
#include "feedback/ParticleManager.h"
#include "framework/Junks.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "util/ScaleAnimation.h"
#include "weapons/Item.h"
#include "weapons/ItemManager.h"
#include "world/ForceScript.h"

ENGINE_COMPONENT(EvolutionBullet, "EvolutionBullet") {
    t.Field("evolutionValue", &EvolutionBullet::evolutionValue)
        .Field("_forceScript", &EvolutionBullet::_forceScript)
        .Method("Pop", &EvolutionBullet::Pop);
}

namespace {
constexpr int kInterfaceLayer = 5;
constexpr int kParticleChances = 3;  // one arrival in three bursts
}  // namespace

void EvolutionBullet::OnCreate() {
    _rb = GetComponent<engine::Rigidbody>();
    _col = GetComponent<engine::Collider>();
    _scaleAnimation = GetComponent<ScaleAnimation>();
    _flyToTargetList = GetComponent<FlyToTargetList>();
}

// Loose bullets outlive their target or line, which hide once broken.
bool EvolutionBullet::Release() {
    // Guards both Collect overloads: a second call schedules nothing, so a bullet is credited for
    // one release only.
    if (collected) return false;
    collected = true;
    engine::Transform* junks = BaseAssets::Junks::Instance ? &BaseAssets::Junks::Instance->transform() : nullptr;
    transform().SetParent(junks, true);
    return true;
}

void EvolutionBullet::Collect(float delay) {
    if (!Release()) return;
    // Uses extraForce and directionMultiplier as they stand; at their defaults of 0 there is no
    // added force and no sideways push.
    Drop();
    Invoke(&EvolutionBullet::Fly, delay);
}

void EvolutionBullet::Collect(float force, float /*gravity*/, float dropDelay, float flyDelay, float direction) {
    if (!Release()) return;
    extraForce = force;
    directionMultiplier = direction;
    Invoke(&EvolutionBullet::Drop, dropDelay);
    // Both delays count from this call: a drop at 0.5 and a flight at 1.2 leave 0.7 seconds of
    // falling.
    Invoke(&EvolutionBullet::Fly, flyDelay);
}

void EvolutionBullet::Pop() {
    if (_scaleAnimation) _scaleAnimation->Run();
}

void EvolutionBullet::Drop() {
    if (!_forceScript) return;
    _forceScript->SetForceValue(_forceScript->ForceValue() + extraForce);
    glm::vec3 direction = _forceScript->ForceDirection();
    // Only the sideways part is replaced; the script's own y and z stay.
    direction.x = directionMultiplier;
    _forceScript->SetForceDirection(direction);
    _forceScript->ApplyForce();
}

void EvolutionBullet::Fly() {
    // Physics has to let go first, or forces and contacts would disturb the scripted flight.
    if (_rb) _rb->isKinematic = true;
    if (_col) _col->SetEnabled(false);
    if (_forceScript) _forceScript->SetEnabled(false);
    EvolutionBar* bar = EvolutionBar::Instance.get();
    // Without two legs and a bar the bullet arrives on the spot, so its evolution still counts.
    if (!_flyToTargetList || _flyToTargetList->flyData.size() < 2 || !bar) {
        engine::Log::Warn("Evolution bullet '", gameObject().name(), "' has no flight into an evolution bar");
        OnReach(&gameObject());
        return;
    }
    auto& legs = _flyToTargetList->flyData;
    legs[0].target = bar->PreFlyPoint();
    legs[1].target = bar->EndFlyPoint();
    // An action already set on the first leg is kept and runs before the layer change.
    auto earlier = legs[0].ReachAction;
    legs[0].ReachAction = [this, earlier](engine::SceneObject* obj) {
        if (earlier) earlier(obj);
        PrePointReached(obj);
    };
    _flyToTargetList->Fly([this](engine::SceneObject* obj) { OnReach(obj); });
}

void EvolutionBullet::PrePointReached(engine::SceneObject* /*obj*/) { gameObject().SetLayer(kInterfaceLayer); }

void EvolutionBullet::OnReach(engine::SceneObject* obj) {
    if (engine::Random::Range(0, kParticleChances) == 0 && ParticleManager::scr)
        ParticleManager::scr->PlayParticle(ParticleManager::ParticleType::EvolutionBulletCollect,
                                           transform().position());
    if (ItemManager* items = ItemManager::Instance.get()) {
        // Applied before the event is emitted, so the event reports the model and piece as they
        // are after the gain.
        items->UpdateValues(evolutionValue, 0, 0, 0, 0, 0);
        const Item* model = items->CurrentItem();
        engine::EventStream::Emit("evolution", {{"points", evolutionValue},
                                                {"model", items->CurrentItemIndex()},
                                                {"piece", model ? model->BaseValues().PieceIndex : 0}});
    }
    if (obj) obj->SetActive(false);
}

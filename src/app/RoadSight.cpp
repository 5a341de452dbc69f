#include "app/RoadSight.h"

#include <algorithm>
#include <cmath>

#include "endgame/Block.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "runner/DamageOnTouch.h"
#include "runner/ForceBackOnTouch.h"
#include "runner/ObjectMovement.h"
#include "runner/PlayerManager.h"
#include "runner/SlideMovement.h"
#include "weapons/Case.h"
#include "weapons/CollectableMoney.h"
#include "weapons/Gate.h"
#include "weapons/GateDoubleGun.h"
#include "weapons/GateMultiShot.h"
#include "weapons/GunManager.h"
#include "weapons/HealthScript.h"
#include "weapons/ItemManager.h"
#include "weapons/Piggy.h"
#include "weapons/PlankManager.h"

namespace {
// What one point of a gate's number is worth, by kind: the weapon's damage and fire rate carry a run,
// money from a gate is small change next to them.
float GateWeight(Gate::Spec spec) {
    switch (spec) {
        case Gate::Spec::Damage: return 4;
        case Gate::Spec::FireRate: return 4;
        case Gate::Spec::Income: return 3;
        case Gate::Spec::Range: return 1.5f;
        case Gate::Spec::Money: return 0.3f;
    }
    return 0;
}
constexpr float kSpecialGateWorth = 30;  // a second gun or more bullets per shot
constexpr float kCoinWorth = 3;
constexpr float kBreakableWorth = 2;  // a crate or piggy bank in the lane is shot open and drops a coin
constexpr float kHurtWorth = -30;     // plus the damage it does
constexpr float kPushBackWorth = -15;
constexpr float kHazardMargin = 0.35f;  // room kept beside what hurts
constexpr float kMoverSlackSeconds = 0.5f;

bool Visible(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

// Centre and half width across the road of the first collider on the object or under it.
struct Footprint {
    float x = 0, halfWidth = 0.5f;
};
Footprint FootprintOf(const engine::SceneObject& object) {
    const engine::Collider* collider = object.GetComponentInChildren<engine::Collider>(true);
    const engine::SceneObject& owner = collider ? collider->gameObject() : object;
    const float scale = std::abs(owner.transform().lossyScale().x);
    Footprint f{owner.transform().position().x, 0.5f * scale};
    if (!collider) return f;
    f.x += collider->center.x * scale;
    const engine::detail::ShapeDesc shape = collider->Shape();
    f.halfWidth = (shape.kind == engine::detail::ShapeDesc::Kind::Box ? shape.size.x * 0.5f : shape.radius) * scale;
    return f;
}

template <class T> void Collect(std::vector<engine::Ref<T>>& out) {
    out.clear();
    for (T* t : engine::FindAll<T>(true)) out.emplace_back(t);
}

float PingPong(float x, float& direction, float speed, float lo, float hi, float seconds) {
    if (hi <= lo || speed <= 0) return x;
    const float span = hi - lo;
    // Unfold the bounce into a straight line of period 2 * span.
    float u = (direction >= 0 ? x - lo : 2 * span - (x - lo)) + speed * seconds;
    u = std::fmod(u, 2 * span);
    return u <= span ? lo + u : hi - (u - span);
}
}  // namespace

void RoadSight::Scan() {
    Collect(gates_);
    Collect(doubleGuns_);
    Collect(multiShots_);
    Collect(coins_);
    Collect(breakables_);
    Collect(blocks_);
    hazards_.clear();
    for (DamageOnTouch* d : engine::FindAll<DamageOnTouch>(true))
        hazards_.push_back({engine::Ref<engine::Component>(d), d->transform().position().x, 1});
    for (ForceBackOnTouch* f : engine::FindAll<ForceBackOnTouch>(true))
        hazards_.push_back({engine::Ref<engine::Component>(f), f->transform().position().x, 1});
    if (PlayerManager* player = PlayerManager::Instance.get())
        if (auto* capsule = player->GetComponent<engine::CapsuleCollider>()) runnerRadius_ = capsule->radius;
}

size_t RoadSight::MostSightings() const {
    return gates_.size() + doubleGuns_.size() + multiShots_.size() + hazards_.size() + coins_.size() +
           breakables_.size() + blocks_.size();
}

bool RoadSight::Runner(RunnerView& out) const {
    PlayerManager* player = PlayerManager::Instance.get();
    SlideMovement* movement = player ? player->SlideMovement() : nullptr;
    if (!movement) return false;
    const glm::vec3 p = player->transform().position();
    out.x = p.x;
    out.z = p.z;
    out.speed = std::max(movement->forwardSpeed, 1.0f);
    out.minX = movement->sideLimits.x;
    out.maxX = movement->sideLimits.y;
    return true;
}

RoadSight::Weapon RoadSight::ReadWeapon() {
    Weapon w;
    if (ItemManager* items = ItemManager::Instance.get()) {
        const ItemValues& v = items->CalculatedValues();
        w.shotsPerSecond = v.FireRate > 0 ? 1 / v.FireRate : 0;
        w.damage = std::max(v.GunDamage + 1, 1.0f);
        w.range = v.Range;
    }
    if (GunManager* guns = GunManager::Instance.get()) {
        w.gunsDoubled = guns->GunsDoubled();
        w.shotsPerSecond *= static_cast<float>(std::max(guns->ShootCount(), 1)) * (w.gunsDoubled ? 2.0f : 1.0f);
    }
    return w;
}

// The shots that reach something at `z` before the runner does, if it keeps to that lane from now on.
float RoadSight::HitsBefore(const Weapon& weapon, const RunnerView& runner, float z) const {
    const float dz = z - runner.z;
    if (dz <= 0) return 0;
    const float inRange = weapon.range > 0 ? std::min(dz, weapon.range) : dz;
    return std::floor(weapon.shotsPerSecond * inRange / runner.speed * 0.8f);
}

void RoadSight::LookAtGates(const Weapon& weapon, const RunnerView& runner, std::vector<Sighting>& out) const {
    auto planksLeft = [](const ObstacleParent& gate) {
        return gate.Blocked() && gate.plankManager ? static_cast<float>(gate.plankManager->Health()) : 0.0f;
    };
    auto add = [&](const ObstacleParent& gate, float worthIfOpen, float hitsAfterPlanks) {
        const Footprint f = FootprintOf(gate.gameObject());
        // A gate still covered when the runner gets there gives nothing.
        const float worth = hitsAfterPlanks < 0 ? 0 : worthIfOpen;
        // A good gate counts when the runner's middle is in it; a bad one already when its side brushes it.
        const float reach = worth >= 0 ? f.halfWidth - 0.1f : f.halfWidth + runnerRadius_;
        out.push_back({f.x, gate.transform().position().z, reach, worth});
    };
    for (const auto& ref : gates_) {
        const Gate* gate = ref.get();
        if (!Visible(gate)) continue;
        const float hits = HitsBefore(weapon, runner, gate->transform().position().z) - planksLeft(*gate);
        const float step = gate->Addition() * (gate->multiplyValueWithDamage ? weapon.damage : 1.0f);
        const float value = gate->Value() + std::max(hits, 0.0f) * step;
        add(*gate, GateWeight(gate->spec) * value, hits);
    }
    for (const auto& ref : doubleGuns_) {
        if (!Visible(ref.get())) continue;
        add(*ref, weapon.gunsDoubled ? 0 : kSpecialGateWorth,
            HitsBefore(weapon, runner, ref->transform().position().z) - planksLeft(*ref));
    }
    for (const auto& ref : multiShots_) {
        if (!Visible(ref.get())) continue;
        add(*ref, kSpecialGateWorth, HitsBefore(weapon, runner, ref->transform().position().z) - planksLeft(*ref));
    }
}

// Where a hazard will be in `seconds`: one that slides across the road is followed from frame to frame, and
// `slack` widens it by what it slides while the runner passes it (or while a hit makes it pause).
float RoadSight::HazardX(Mover& mover, float x, float seconds, float& slack) {
    if (std::abs(x - mover.lastX) > 1e-4f) mover.direction = x > mover.lastX ? 1.0f : -1.0f;
    mover.lastX = x;
    slack = 0;
    const auto* slide = mover.hazard->GetComponent<ObjectMovement>();
    if (!slide || !slide->move) return x;
    const float speed = slide->distance * slide->moveSpeed;
    slack = speed * kMoverSlackSeconds;
    return PingPong(x, mover.direction, speed, -slide->distance / 2, slide->distance / 2, seconds);
}

void RoadSight::LookAtHazards(const RunnerView& runner, std::vector<Sighting>& out) {
    for (Mover& mover : hazards_) {
        engine::Component* hazard = mover.hazard.get();
        if (!Visible(hazard)) continue;
        float worth = kPushBackWorth;
        if (auto* hurt = dynamic_cast<DamageOnTouch*>(hazard)) {
            if (!hurt->Enable || (hurt->workOnce && hurt->worked)) continue;
            worth = kHurtWorth - static_cast<float>(hurt->damage);
        } else if (auto* push = dynamic_cast<ForceBackOnTouch*>(hazard)) {
            if (!push->Enable || (push->workOnce && push->worked)) continue;
        }
        const Footprint f = FootprintOf(hazard->gameObject());
        const float z = hazard->transform().position().z;
        float slack = 0;
        const float x = HazardX(mover, f.x, std::max(z - runner.z, 0.0f) / runner.speed, slack);
        out.push_back({x, z, f.halfWidth + runnerRadius_ + kHazardMargin + slack, worth});
    }
}

void RoadSight::LookAtPickups(std::vector<Sighting>& out) const {
    for (const auto& coin : coins_) {
        if (!Visible(coin.get()) || coin->collected) continue;
        const Footprint f = FootprintOf(coin->gameObject());
        out.push_back({f.x, coin->transform().position().z, f.halfWidth + runnerRadius_ * 0.5f, kCoinWorth});
    }
    for (const auto& health : breakables_) {
        const HealthScript* h = health.get();
        if (!Visible(h) || h->IsDead()) continue;
        if (!h->GetComponent<Case>() && !h->GetComponentInParent<Piggy>()) continue;
        const Footprint f = FootprintOf(h->gameObject());
        out.push_back({f.x, h->transform().position().z, f.halfWidth, kBreakableWorth});
    }
}

// Touching a standing block ends the run: the lane whose blocks are weakest goes furthest. The wall is
// looked at only once it is near: a block out of reach weighs nothing.
void RoadSight::LookAtBlocks(const RunnerView& runner, std::vector<Sighting>& out) const {
    for (const auto& ref : blocks_) {
        const Block* block = ref.get();
        if (!Visible(block) || block->value <= 0) continue;
        Sighting sighting{0, block->transform().position().z, 0, -1 - block->value};
        if (!Counts(sighting, runner)) continue;
        const Footprint f = FootprintOf(block->gameObject());
        sighting.x = f.x;
        sighting.reach = f.halfWidth + runnerRadius_;
        out.push_back(sighting);
    }
}

void RoadSight::Look(const RunnerView& runner, std::vector<Sighting>& out) {
    out.clear();
    const Weapon weapon = ReadWeapon();
    LookAtGates(weapon, runner, out);
    LookAtHazards(runner, out);
    LookAtPickups(out);
    LookAtBlocks(runner, out);
}

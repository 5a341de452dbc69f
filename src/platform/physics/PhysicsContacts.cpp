// Contacts: finding the touching collider pairs after a step and delivering enter/stay/exit.
#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine::detail {

namespace {

enum class Phase { Enter, Stay, Exit };

// The objects that hear about a collider's contacts: its own, and its body's when that is another one.
// Both stay alive for as long as the collider does.
void TargetsOf(const Collider& c, SceneObject* out[2]) {
    out[0] = &c.gameObject();
    const Rigidbody* body = c.attachedRigidbody();
    out[1] = body && &body->gameObject() != out[0] ? &body->gameObject() : nullptr;
}

void TargetsOf(const Collider& c, Ref<SceneObject> out[2]) {
    SceneObject* raw[2];
    TargetsOf(c, raw);
    out[0] = raw[0];
    out[1] = raw[1];
}

// Asleep through this step: Bullet did not touch a pair of two such objects, so its contact points are the ones
// the last scan read.
bool Held(const btCollisionObject* o) { return o && (o->getUserIndex() & kStill) && !o->isActive(); }

void CallTrigger(Component& c, Phase phase, Collider* other) {
    switch (phase) {
        case Phase::Enter: c.OnTriggerEnter(other); break;
        case Phase::Stay: c.OnTriggerStay(other); break;
        case Phase::Exit: c.OnTriggerExit(other); break;
    }
}

void CallCollision(Component& c, Phase phase, const Collision& collision) {
    switch (phase) {
        case Phase::Enter: c.OnCollisionEnter(collision); break;
        case Phase::Stay: c.OnCollisionStay(collision); break;
        case Phase::Exit: c.OnCollisionExit(collision); break;
    }
}

// What `self` is told about `other`; `contact` is null for exits.
Collision MakeCollision(Collider* other, const Contact* contact, bool selfIsA) {
    Collision col;
    col.collider = other;
    col.rigidbody = other->attachedRigidbody();
    if (!contact) return col;
    const float sign = selfIsA ? 1.0f : -1.0f;
    col.relativeVelocity = selfIsA ? contact->velocityB - contact->velocityA : contact->velocityA - contact->velocityB;
    col.impulse = contact->impulse * sign;
    col.contactCount = contact->count;
    for (int i = 0; i < contact->count; ++i) {
        col.contacts[i] = contact->points[i];
        col.contacts[i].normal *= sign;
    }
    return col;
}

// Calls `call` on every component of `targets`, stopping as soon as either collider is destroyed.
template <class Call>
void Broadcast(SceneObject* const* targets, const Ref<Collider>& self, const Ref<Collider>& other, const Call& call) {
    for (int i = 0; i < 2; ++i) {
        SceneObject* target = targets[i];
        if (!target) continue;
        for (size_t k = 0; self && other && k < target->components().size(); ++k) call(*target->components()[k]);
    }
}

// Tells every component of `targets` about `other`.
void DeliverSide(SceneObject* const* targets, const Ref<Collider>& self, const Ref<Collider>& other, bool trigger,
                 Phase phase, const Contact* contact, bool selfIsA) {
    if (!self || !other) return;
    if (trigger) {
        Broadcast(targets, self, other, [&](Component& c) { CallTrigger(c, phase, other.get()); });
        return;
    }
    const Collision collision = MakeCollision(other.get(), contact, selfIsA);
    Broadcast(targets, self, other, [&](Component& c) { CallCollision(c, phase, collision); });
}

}  // namespace

// Dynamic bodies report their velocity from before the solver separated them: the speed of the impact.
glm::vec3 World::VelocityOf(const btCollisionObject* o) {
    if (!(o->getUserIndex() & kBodyObject)) return glm::vec3(0);
    const BodyState& b = *static_cast<const Rigidbody*>(o->getUserPointer())->state_;
    return ToGlm(b.kinematic ? b.body->getLinearVelocity() : b.velocityBefore);
}

Collider* World::ColliderOf(const btCollisionObject* object, int child) {
    if (!(object->getUserIndex() & kBodyObject)) return static_cast<Collider*>(object->getUserPointer());
    const auto* rb = static_cast<const Rigidbody*>(object->getUserPointer());
    const auto& parts = rb->state_->parts;
    if (parts.size() == 1) return parts[0];
    return child >= 0 && child < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(child)] : nullptr;
}

const btCollisionObject* World::ObjectOf(const Collider& c) {
    const ColliderState& s = *c.state_;
    if (s.object) return s.object.get();
    return s.body ? s.body->state_->body.get() : nullptr;
}

// ---------------------------------------------------------------- finding

void World::ScanContacts() {
    found_.clear();
    btBroadphasePairArray& pairs = dynamics_->getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        btBroadphasePair& pair = pairs[i];
        auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (Held(o0) && Held(o1)) continue;  // the merge keeps what it touched
        const int any = o0->getUserIndex() | o1->getUserIndex();
        const bool trigger = any & kTrigger;
        const size_t before = found_.size();
        if (pair.m_algorithm) {
            manifolds_.resize(0);
            pair.m_algorithm->getAllContactManifolds(manifolds_);
            for (int m = 0; m < manifolds_.size(); ++m) AddManifoldContacts(*manifolds_[m], trigger);
        }
        if (found_.size() == before && (any & kSwept)) SweepPair(o0, o1);
    }
}

void World::AddManifoldContacts(btPersistentManifold& m, bool trigger) {
    // Triggers need a real overlap; solid contacts count within the breaking distance, so resting
    // bodies do not flicker between touching and not.
    const btScalar reach = trigger ? 0 : m.getContactBreakingThreshold();
    const int points = m.getNumContacts();
    int first = 0;
    while (first < points && m.getContactPoint(first).getDistance() > reach) ++first;
    if (first == points) return;  // most pairs: near, but not touching
    Contact proto;
    const int index0 = m.getContactPoint(first).m_index0, index1 = m.getContactPoint(first).m_index1;
    for (int j = first; j < points; ++j) {
        const btManifoldPoint& p = m.getContactPoint(j);
        if (p.getDistance() > reach) continue;
        if (proto.count < Collision::kMaxContacts) {
            const glm::vec3 at = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            proto.points[proto.count++] = {at, ToGlm(p.m_normalWorldOnB), p.getDistance()};
        }
        proto.impulse += ToGlm(p.m_normalWorldOnB) * p.getAppliedImpulse();
    }
    proto.velocityA = VelocityOf(m.getBody0());
    proto.velocityB = VelocityOf(m.getBody1());
    proto.resting = !m.getBody0()->isActive() && !m.getBody1()->isActive();
    // Bullet's normal points from body 1 towards body 0.
    PushContact(ColliderOf(m.getBody0(), index0), ColliderOf(m.getBody1(), index1), trigger, proto);
}

namespace {
struct SweepResult : btCollisionWorld::ConvexResultCallback {
    bool hit = false;
    int child = -1;
    btVector3 point, normal;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (!hit || r.m_hitFraction < m_closestHitFraction) {
            hit = true;
            m_closestHitFraction = r.m_hitFraction;
            child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            point = r.m_hitPointLocal;
            normal = normalInWorldSpace ? r.m_hitNormalLocal
                                        : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        }
        return m_closestHitFraction;
    }
};

}  // namespace

// A swept mover that does not touch `other` now may have passed through it during the step.
bool World::SweepPair(btCollisionObject* o0, btCollisionObject* o1) {
    btCollisionObject* mover = (o0->getUserIndex() & kSwept) ? o0 : o1;
    btCollisionObject* other = mover == o0 ? o1 : o0;
    if (!mover->getCollisionShape()->isConvex()) return false;
    // The broadphase drops pairs lazily: skip the ones whose boxes (the mover's covers its path) part.
    const btBroadphaseProxy* pm = mover->getBroadphaseHandle();
    const btBroadphaseProxy* po = other->getBroadphaseHandle();
    if (!TestAabbAgainstAabb2(pm->m_aabbMin, pm->m_aabbMax, po->m_aabbMin, po->m_aabbMax)) return false;
    // Moving relative to the other object, which may itself have been swept.
    btVector3 otherTravel(0, 0, 0);
    if (other->getUserIndex() & kSwept)
        otherTravel = other->getWorldTransform().getOrigin() - SweptOf(*other).from.getOrigin();
    const btTransform& to = mover->getWorldTransform();
    const btTransform from(to.getBasis(), SweptOf(*mover).from.getOrigin() + otherTravel);
    const auto* cast = static_cast<const btConvexShape*>(mover->getCollisionShape());
    SweepResult result;
    const int otherType = other->getCollisionShape()->getShapeType();
    if (cast->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
        (otherType == SPHERE_SHAPE_PROXYTYPE || otherType == BOX_SHAPE_PROXYTYPE)) {
        result.hit = SweepSphereExact(static_cast<const btSphereShape*>(cast)->getRadius(), from.getOrigin(),
                                      to.getOrigin(), *other, result.point, result.normal);
        if (!result.hit) return false;
    } else if (other->getCollisionShape()->isConvex()) {
        // A straight move: the linear GJK cast is exact and far cheaper than the general query.
        btVoronoiSimplexSolver simplex;
        btGjkConvexCast caster(cast, static_cast<const btConvexShape*>(other->getCollisionShape()), &simplex);
        btConvexCast::CastResult hit;
        if (!caster.calcTimeOfImpact(from, to, other->getWorldTransform(), other->getWorldTransform(), hit))
            return false;
        result.hit = true;
        result.point = hit.m_hitPoint;
        result.normal = hit.m_normal;
    } else {
        btCollisionWorld::objectQuerySingle(cast, from, to, other, other->getCollisionShape(),
                                            other->getWorldTransform(), result, 0);
        if (!result.hit) return false;
    }
    Contact proto;
    proto.count = 1;
    proto.swept = true;
    proto.points[0] = {ToGlm(result.point), ToGlm(result.normal), 0};
    proto.velocityA = VelocityOf(mover);
    proto.velocityB = VelocityOf(other);
    const bool trigger = (o0->getUserIndex() | o1->getUserIndex()) & kTrigger;
    PushContact(ColliderOf(mover, -1), ColliderOf(other, result.child), trigger, proto);
    return true;
}

void World::PushContact(Collider* c0, Collider* c1, bool trigger, Contact& proto) {
    if (!c0 || !c1 || c0 == c1) return;
    Collider* a = c0;
    Collider* b = c1;
    if (a->state_->slot > b->state_->slot) {
        std::swap(a, b);
        for (int i = 0; i < proto.count; ++i) proto.points[i].normal = -proto.points[i].normal;
        proto.impulse = -proto.impulse;
        std::swap(proto.velocityA, proto.velocityB);
    }
    proto.key = (uint64_t{a->state_->slot} << 32) | b->state_->slot;
    proto.a = a;
    proto.b = b;
    proto.trigger = trigger;
    found_.push_back(proto);
}

// ---------------------------------------------------------------- delivering

void World::MergeContacts() {
    order_.clear();
    for (uint32_t i = 0; i < found_.size(); ++i) order_.emplace_back(found_[i].key, i);
    std::sort(order_.begin(), order_.end());
    merged_.clear();
    size_t i = 0, j = 0;
    while (i < contacts_.size() || j < order_.size()) {
        if (i < contacts_.size() && contacts_[i].dead) {
            ++i;
            continue;
        }
        if (j > 0 && j < order_.size() && order_[j].first == order_[j - 1].first) {
            ++j;  // the same collider pair through another manifold
            continue;
        }
        const bool oldOnly = j >= order_.size() || (i < contacts_.size() && contacts_[i].key < order_[j].first);
        const bool newOnly = !oldOnly && (i >= contacts_.size() || order_[j].first < contacts_[i].key);
        if (oldOnly) {
            Contact& old = merged_.emplace_back(contacts_[i++]);
            // Bullet's points of a pair that slept through the step were not looked at again: they still touch.
            old.resting = !old.swept && Held(ObjectOf(*old.a)) && Held(ObjectOf(*old.b));
            old.state = old.resting ? Contact::State::Touching : Contact::State::Exiting;
            continue;
        }
        merged_.push_back(found_[order_[j++].second]);
        merged_.back().state = newOnly ? Contact::State::New : Contact::State::Touching;
        if (!newOnly) ++i;
    }
    std::swap(contacts_, merged_);
}

// Exits first, then enters, then stays. Colliders leaving the world during a callback have their exits
// held back until the pair being delivered has reached both sides.
void World::DeliverContacts() {
    ++delivering_;
    for (size_t i = 0; i < contacts_.size(); ++i) {
        Contact& c = contacts_[i];
        if (c.dead || c.state != Contact::State::Exiting) continue;
        c.dead = true;
        DeliverExit(c);
        if (!pendingExits_.empty()) FlushPendingExits();
    }
    for (int pass = 0; pass < 2; ++pass) {
        const Phase phase = pass == 0 ? Phase::Enter : Phase::Stay;
        for (size_t i = 0; i < contacts_.size(); ++i) {
            Contact& c = contacts_[i];
            if (c.dead) continue;
            if (phase == Phase::Enter) {
                if (c.state != Contact::State::New) continue;
                c.state = Contact::State::Touching;
                c.entered = true;
            } else if (c.entered || c.resting) {
                c.entered = false;
                continue;
            }
            const Ref<Collider> a(c.a), b(c.b);
            SceneObject *targetsA[2], *targetsB[2];
            TargetsOf(*c.a, targetsA);
            const Contact data = c;  // callbacks may mark the entry dead; its data stays valid here
            DeliverSide(targetsA, a, b, data.trigger, phase, &data, true);
            if (a && b) {
                TargetsOf(*b, targetsB);  // after the first side, which may have moved b to another body
                DeliverSide(targetsB, b, a, data.trigger, phase, &data, false);
            }
            if (!pendingExits_.empty()) FlushPendingExits();
        }
    }
    --delivering_;
    std::erase_if(contacts_, [](const Contact& c) { return c.dead; });
}

void World::Purge(Collider& collider) {
    for (Contact& c : contacts_) {
        if (c.dead || (c.a != &collider && c.b != &collider)) continue;
        const bool enterDelivered = c.state != Contact::State::New;
        c.dead = true;
        if (enterDelivered && !unloading_) DeliverExit(c);
    }
}

void World::DeliverExit(Contact& c) {
    PendingExit e;
    e.a = c.a;
    e.b = c.b;
    e.trigger = c.trigger;
    TargetsOf(*c.a, e.targetsA);
    TargetsOf(*c.b, e.targetsB);
    pendingExits_.push_back(std::move(e));
    if (!delivering_) FlushPendingExits();
}

void World::FlushPendingExits() {
    while (!pendingExits_.empty()) {
        PendingExit e = std::move(pendingExits_.front());
        pendingExits_.erase(pendingExits_.begin());
        SceneObject* targetsA[2] = {e.targetsA[0].get(), e.targetsA[1].get()};
        DeliverSide(targetsA, e.a, e.b, e.trigger, Phase::Exit, nullptr, true);
        SceneObject* targetsB[2] = {e.targetsB[0].get(), e.targetsB[1].get()};
        DeliverSide(targetsB, e.b, e.a, e.trigger, Phase::Exit, nullptr, false);
    }
}

}  // namespace engine::detail

#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"

namespace engine::detail {

namespace {

constexpr float kFriction = 0.6f;
constexpr float kMinHalfExtent = 1e-4f;

// The world placement, from the world matrix (reading it also re-arms Transform::version() for the next
// change): its axes, normalised, are the rotation and their lengths the scale the object's shapes take.
btTransform FrameOf(const Transform& t, glm::vec3* scale = nullptr) {
    const glm::mat4& m = t.WorldMatrix();
    btMatrix3x3 basis;
    glm::vec3 lengths;
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 column(m[axis]);
        lengths[axis] = glm::length(column);
        const glm::vec3 unit =
            lengths[axis] > 1e-12f ? column / lengths[axis] : glm::vec3(axis == 0, axis == 1, axis == 2);
        for (int row = 0; row < 3; ++row) basis[row][axis] = unit[row];
    }
    if (scale) *scale = lengths;
    return btTransform(basis, ToBt(glm::vec3(m[3])));
}

btTransform ColliderFrame(const Collider& c, glm::vec3* scale = nullptr) {
    btTransform frame = FrameOf(c.transform(), scale);
    if (c.center != glm::vec3(0)) frame.setOrigin(ToBt(c.transform().TransformPoint(c.center)));
    return frame;
}

// As `c.Shape() != seen` for a collider built as `seen`, without the virtual call on every collider every step:
// each kind of shape is one final class.
bool ShapeChanged(const Collider& c, const ShapeDesc& seen) {
    switch (seen.kind) {
        case ShapeDesc::Kind::Box: return static_cast<const BoxCollider&>(c).size != seen.size;
        case ShapeDesc::Kind::Sphere: return static_cast<const SphereCollider&>(c).radius != seen.radius;
        case ShapeDesc::Kind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(c);
            return capsule.radius != seen.radius || capsule.height != seen.height || capsule.direction != seen.axis;
        }
    }
    return true;
}

bool SameScale(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::max(glm::abs(b), glm::vec3(1)) * 1e-5f));
}

float MinOf(const glm::vec3& v) { return std::min({v.x, v.y, v.z}); }
float MaxOf(const glm::vec3& v) { return std::max({v.x, v.y, v.z}); }

glm::vec3 BoxHalfExtents(const ShapeDesc& d, const glm::vec3& objectScale) {
    return glm::max(glm::abs(d.size) * glm::abs(objectScale) * 0.5f, glm::vec3(kMinHalfExtent));
}
float BoxMargin(const glm::vec3& half) { return std::min(0.04f, 0.5f * MinOf(half)); }  // thin boxes keep their size
float SphereRadius(const ShapeDesc& d, const glm::vec3& objectScale) {
    return std::max(std::abs(d.radius) * MaxOf(glm::abs(objectScale)), kMinHalfExtent);
}

// The Bullet shape of a collider at its object's scale; `minExtent` is its smallest width.
std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& d, const glm::vec3& objectScale, float& minExtent) {
    const glm::vec3 s = glm::abs(objectScale);
    switch (d.kind) {
        case ShapeDesc::Kind::Box: {
            const glm::vec3 half = BoxHalfExtents(d, s);
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            box->setMargin(BoxMargin(half));
            minExtent = 2 * MinOf(half);
            return box;
        }
        case ShapeDesc::Kind::Sphere: {
            const float r = SphereRadius(d, s);
            minExtent = 2 * r;
            return std::make_unique<btSphereShape>(r);
        }
        case ShapeDesc::Kind::Capsule: {
            const int axis = std::clamp(d.axis, 0, 2);
            const float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float r = std::max(std::abs(d.radius) * radial, kMinHalfExtent);
            const float between = std::max(0.0f, std::abs(d.height) * s[axis] - 2 * r);
            minExtent = 2 * r;
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, between);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, between);
            return std::make_unique<btCapsuleShape>(r, between);
        }
    }
    return nullptr;
}

bool NearlyEqual(const btTransform& a, const btTransform& b) {
    constexpr float kTolerance = 1e-4f;
    if ((a.getOrigin() - b.getOrigin()).length2() > kTolerance * kTolerance) return false;
    for (int r = 0; r < 3; ++r)
        if ((a.getBasis()[r] - b.getBasis()[r]).length2() > kTolerance * kTolerance) return false;
    return true;
}

// Our drag removes drag * dt of the velocity per step; Bullet keeps (1 - damping)^dt.
float BulletDamping(float drag) {
    const float dt = Time::fixedDeltaTime() > 0 ? Time::fixedDeltaTime() : 0.02f;
    const float keep = std::clamp(1 - std::max(drag, 0.0f) * dt, 0.0f, 1.0f);
    return keep <= 0 ? 1.0f : 1 - std::pow(keep, 1 / dt);
}

// The free list has room for every slot, so that taking objects out of the world never allocates.
template <class T> uint32_t TakeSlot(std::vector<T*>& slots, std::vector<uint32_t>& free, T* item) {
    if (!free.empty()) {
        const uint32_t slot = free.back();
        free.pop_back();
        slots[slot] = item;
        return slot;
    }
    if (slots.size() == slots.capacity()) {
        slots.reserve(std::max<size_t>(16, slots.capacity() * 2));
        free.reserve(slots.capacity());
    }
    slots.push_back(item);
    return static_cast<uint32_t>(slots.size() - 1);
}

}  // namespace

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const int any = o0->getUserIndex() | o1->getUserIndex();
    if (any & kPlaceholder) return false;
    if (o0->getUserIndex2() != 0 && o0->getUserIndex2() == o1->getUserIndex2()) return false;  // one body
    if (!((matrix[o0->getUserIndex3()] >> o1->getUserIndex3()) & 1u)) return false;
    if (any & kTrigger) return (any & kHasBody) != 0;
    return (any & kDynamic) != 0;
}

namespace {
// The box over a shape at both ends of a straight move. A sphere's (most swept movers are bullets) is worked out
// here as Bullet does it, centre plus and minus the radius, without two calls through the shape.
void SweptAabb(const btCollisionShape& shape, const btTransform& from, const btTransform& to, btVector3& lo,
               btVector3& hi) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
        const btVector3 extent(r, r, r);
        lo = from.getOrigin() - extent;
        hi = from.getOrigin() + extent;
        lo.setMin(to.getOrigin() - extent);
        hi.setMax(to.getOrigin() + extent);
        return;
    }
    btVector3 lo2, hi2;
    shape.getAabb(from, lo, hi);
    shape.getAabb(to, lo2, hi2);
    lo.setMin(lo2);
    hi.setMax(hi2);
}
}  // namespace

// As Bullet's own pass, but a swept object gets one box over its whole path instead of two updates.
void DynamicsWorld::updateAabbs() {
    const btVector3 pad(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        const int flags = object->getUserIndex();
        const bool active = object->isActive();
        if (const bool still = !active && !(flags & kResized); still != static_cast<bool>(flags & kStill))
            object->setUserIndex(flags ^ kStill);
        if (!active) continue;
        if (!(flags & kSwept)) {
            updateSingleAabb(object);
            continue;
        }
        btVector3 lo, hi;
        SweptAabb(*object->getCollisionShape(), owner_.SweptOf(*object).from, object->getWorldTransform(), lo, hi);
        getBroadphase()->setAabb(object->getBroadphaseHandle(), lo - pad, hi + pad, getDispatcher());
    }
}

namespace {
void ClearManifolds(btCollisionAlgorithm& algorithm) {
    static btManifoldArray manifolds;  // kept for its room: shrinking pieces clear theirs every step
    manifolds.resize(0);
    algorithm.getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
}

// A pair of a resized shape starts its contact points afresh. A pair that exists only because a swept box
// covers a mover's path is the sweep's to decide: skip the narrow phase unless the shapes' boxes meet where
// they are now (and forget any old contact points).
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const int any = o0->getUserIndex() | o1->getUserIndex();
    if ((any & kResized) && pair.m_algorithm) ClearManifolds(*pair.m_algorithm);
    if (any & kSwept) {
        btVector3 lo0, hi0, lo1, hi1;
        o0->getCollisionShape()->getAabb(o0->getWorldTransform(), lo0, hi0);
        o1->getCollisionShape()->getAabb(o1->getWorldTransform(), lo1, hi1);
        if (!TestAabbAgainstAabb2(lo0, hi0, lo1, hi1)) {
            if (pair.m_algorithm) ClearManifolds(*pair.m_algorithm);
            return;
        }
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}
}  // namespace

World::World() {
    dispatcher_.setNearCallback(NearCallback);
    // Sphere against box in closed form: Bullet's default sends the pair through the general convex test,
    // which was the larger part of the narrow phase with coins and bullets about.
    boxSphere_.m_swapped = true;
    dispatcher_.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox_);
    dispatcher_.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere_);
    ReserveLists();
    // New pairs are found once per step, tree against tree, instead of one tree query per moved object:
    // about half the cost of a step full of bullets.
    broadphase_.m_deferedcollide = true;
    std::fill(std::begin(matrix_), std::end(matrix_), 0xFFFFFFFFu);
    dynamics_ = std::make_unique<DynamicsWorld>(*this, &dispatcher_, &broadphase_, &solver_, &config_);
    filter_.matrix = matrix_;
    dynamics_->getPairCache()->setOverlapFilterCallback(&filter_);
    dynamics_->setForceUpdateAllAabbs(false);  // sleeping and static objects keep their boxes
    dynamics_->setGravity(ToBt(gravity_));
}

// Room for the busiest level (as the pools below), so that play allocates nothing for these lists; they are
// cleared, never shrunk.
void World::ReserveLists() {
    constexpr size_t kColliders = 4096, kBodies = 2048, kContacts = 1024, kMovers = 1024;
    colliders_.reserve(kColliders);
    freeColliderSlots_.reserve(kColliders);
    bodies_.reserve(kBodies);
    freeBodySlots_.reserve(kBodies);
    swept_.reserve(kMovers);
    resized_.reserve(64);  // pieces shrinking away in one step
    for (auto* list : {&found_, &contacts_, &merged_}) list->reserve(kContacts);
    order_.reserve(kContacts);
    pendingExits_.reserve(64);
}

World::~World() {
    // Components outlive the world only when an engine is torn down in an unusual order; let go of them.
    for (Collider* c : colliders_) {
        if (!c) continue;
        if (c->state_->object) dynamics_->removeCollisionObject(c->state_->object.get());
        c->state_->object.reset();
        c->state_->body = nullptr;
        c->state_->registered = false;
    }
    for (Rigidbody* rb : bodies_) {
        if (!rb) continue;
        RemoveFromWorld(*rb);
        rb->state_->parts.clear();
        rb->state_->followers.clear();
        rb->state_->registered = false;
    }
    for (BoxCollider2D* r : rects_) r->registered_ = false;
}

World* World::Current() {
    if (!Engine::Exists()) return nullptr;
    PhysicsSystem* physics = Engine::Get().FindSystem<PhysicsSystem>();
    return physics ? physics->world_.get() : nullptr;
}

// ---------------------------------------------------------------- registration

void World::AddCollider(Collider& c) {
    ColliderState& s = *c.state_;
    if (s.registered) return;
    s.registered = true;
    s.dirty = true;
    s.slot = TakeSlot(colliders_, freeColliderSlots_, &c);
    s.placed = true;
    s.fresh = true;
    placementsPending_ = true;
    structureDirty_ = true;
    unloading_ = false;
}

void World::RemoveCollider(Collider& c) {
    if (!c.state_ || !c.state_->registered) return;
    ColliderState& s = *c.state_;
    colliders_[s.slot] = nullptr;
    s.registered = false;
    Purge(c);  // exits first, while the collider still knows its body
    Detach(c);
    freeColliderSlots_.push_back(s.slot);
}

void World::MarkDirty(Collider& c) {
    if (!c.state_ || !c.state_->registered) return;
    c.state_->dirty = true;
    structureDirty_ = true;
}

void World::Place(Collider& c) {
    if (!c.state_ || !c.state_->registered) return;
    c.state_->placed = c.state_->fresh = true;  // awake for its first step there, so its pairs are tested
    placementsPending_ = true;
}

void World::Place(Rigidbody& rb) {
    if (!rb.state_ || !rb.state_->registered) return;
    rb.state_->placed = rb.state_->fresh = true;
    for (Collider* c : rb.state_->followers) c->state_->placed = c->state_->fresh = true;
    placementsPending_ = true;
}

// At the start of a fixed step, before the OnFixedUpdates move anything: where placed movers start from.
void World::TakePlacements() {
    if (!placementsPending_) return;
    placementsPending_ = false;
    for (Collider* c : colliders_) {
        if (!c || !c->state_->placed) continue;
        c->state_->previous = ColliderFrame(*c);
        c->state_->placed = false;
        if (!c->isTrigger)  // a solid part places its body with it
            if (Rigidbody* rb = FindBodyFor(*c)) rb->state_->placed = rb->state_->fresh = true;
    }
    for (Rigidbody* rb : bodies_) {
        if (!rb || !rb->state_->placed) continue;
        rb->state_->previous = FrameOf(rb->transform()) * rb->state_->comLocal;
        rb->state_->placed = false;
    }
}

Rigidbody* World::FindBodyFor(const Collider& c) const {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& comp : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->state_ && rb->state_->registered) return rb;
    }
    return nullptr;
}

void World::AddBody(Rigidbody& rb) {
    BodyState& b = *rb.state_;
    if (b.registered) return;
    if (!b.body) {
        b.placeholder = std::make_unique<btSphereShape>(0.5f);
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.placeholder.get(), btVector3(0.1f, 0.1f, 0.1f));
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&rb);
        b.body->setFriction(kFriction);
    }
    b.registered = true;
    b.slot = TakeSlot(bodies_, freeBodySlots_, &rb);
    b.shapeDirty = true;
    b.version = 0;
    b.fresh = true;
    b.placed = true;
    placementsPending_ = true;
    structureDirty_ = true;
    unloading_ = false;
    // Colliders below may belong to this body from now on.
    rb.gameObject().ForEachComponentInChildren<Collider>(false, [this](Collider& c) { MarkDirty(c); });
}

void World::RemoveBody(Rigidbody& rb) {
    if (!rb.state_ || !rb.state_->registered) return;
    BodyState& b = *rb.state_;
    b.registered = false;
    bodies_[b.slot] = nullptr;
    RemoveFromWorld(rb);
    for (auto* list : {&b.parts, &b.followers}) {
        for (Collider* c : *list) {
            c->state_->body = nullptr;
            MarkDirty(*c);
        }
        list->clear();
    }
    b.body->setCollisionShape(b.placeholder.get());
    b.compound.reset();
    freeBodySlots_.push_back(b.slot);
}

void World::AddToWorld(Rigidbody& rb) {
    BodyState& b = *rb.state_;
    if (b.inWorld) return;
    // A kinematic body without solid colliders has nothing to simulate: its triggers carry it.
    if (b.parts.empty() && b.kinematic) return;
    dynamics_->addRigidBody(b.body.get(), -1, -1);
    b.inWorld = true;
}

void World::RemoveFromWorld(Rigidbody& rb) {
    BodyState& b = *rb.state_;
    if (!b.inWorld) return;
    ForgetResized(*b.body);
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

// ---------------------------------------------------------------- building

void World::Detach(Collider& c) {
    ColliderState& s = *c.state_;
    if (s.object) {
        ForgetResized(*s.object);
        dynamics_->removeCollisionObject(s.object.get());
        s.object.reset();
        if (s.body) std::erase(s.body->state_->followers, &c);
    } else if (s.body) {
        std::erase(s.body->state_->parts, &c);
        RebuildBodyShape(*s.body);  // at once: the old shape may be about to go
    }
    s.body = nullptr;
}

void World::Build(Collider& c) {
    ColliderState& s = *c.state_;
    Detach(c);
    const Transform& t = c.transform();
    s.desc = c.Shape();
    s.center = c.center;
    s.trigger = c.isTrigger;
    ColliderFrame(c, &s.scale);
    s.axesSeen = glm::mat3(t.WorldMatrix());
    s.axesVersion = t.axesVersion();
    s.layer = c.gameObject().layer();
    s.version = t.version();
    s.shape = MakeShape(s.desc, s.scale, s.sweepSize);
    s.body = FindBodyFor(c);
    s.dirty = false;
    s.fresh = true;
    if (s.body && !s.trigger) {
        s.local = FrameOf(s.body->transform()).inverse() * ColliderFrame(c);
        s.body->state_->parts.push_back(&c);
        s.body->state_->shapeDirty = true;
        return;
    }
    s.kinematicMover = false;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(s.shape.get());
    object->setUserPointer(&c);
    int flags = s.trigger ? kTrigger : 0;
    if (s.body) {
        flags |= kHasBody;
        object->setUserIndex2(static_cast<int>(s.body->state_->slot) + 1);
        s.body->state_->followers.push_back(&c);
        s.kinematicMover = s.body->state_->kinematic;
    }
    object->setUserIndex(flags);
    object->setUserIndex3(s.layer);
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (s.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    object->setFriction(kFriction);
    object->setWorldTransform(ColliderFrame(c));
    dynamics_->addCollisionObject(object.get(), -1, -1);
    s.object = std::move(object);
}

void World::RebuildBodyShape(Rigidbody& rb) {
    BodyState& b = *rb.state_;
    const btTransform objectAtPrevious = b.previous * b.comLocal.inverse();  // kept across the new centre
    RemoveFromWorld(rb);
    b.shapeDirty = false;
    b.comLocal.setIdentity();
    b.sweepSize = 0;
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = b.placeholder.get();
    if (b.parts.size() == 1) {
        // One solid collider: its own shape, with the body's centre at the shape's centre.
        ColliderState& part = *b.parts[0]->state_;
        shape = part.shape.get();
        b.comLocal = part.local;
        b.sweepSize = part.sweepSize;
        b.compound.reset();
    } else if (b.parts.size() > 1) {
        // Several: a compound about their common centre of mass, parts weighted by the volume they fill.
        btCompoundShape staging(false);
        std::vector<btScalar> masses;
        btScalar total = 0;
        for (Collider* c : b.parts) {
            btVector3 lo, hi;
            c->state_->shape->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 extent = hi - lo;
            masses.push_back(std::max(extent.x() * extent.y() * extent.z(), btScalar(1e-9)));
            total += masses.back();
            staging.addChildShape(c->state_->local, c->state_->shape.get());
        }
        for (btScalar& m : masses) m /= total;
        btTransform principal;
        staging.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
        b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.parts.size()));
        for (Collider* c : b.parts)
            b.compound->addChildShape(principal.inverse() * c->state_->local, c->state_->shape.get());
        shape = b.compound.get();
        b.comLocal = principal;
    }
    if (b.parts.size() <= 1) shape->calculateLocalInertia(1, inertia);
    b.unitInertia = inertia;
    b.body->setCollisionShape(shape);
    b.version = 0;  // place the body again
    b.fresh = true;
    b.previous = objectAtPrevious * b.comLocal;
    ApplySettings(rb, true);
}

// A kinematic body outside the Bullet world (its colliders are all triggers): nothing else applies.
bool World::SettingsHeld(const Rigidbody& rb) {
    const BodyState& b = *rb.state_;
    return !b.inWorld && b.kinematic && rb.isKinematic;
}

void World::ApplySettings(Rigidbody& rb, bool force) {
    BodyState& b = *rb.state_;
    if (!force && SettingsHeld(rb)) return;
    btRigidBody& body = *b.body;
    const float mass = std::max(rb.mass, 1e-6f);
    const int layer = rb.gameObject().layer();
    const bool readd = force || rb.isKinematic != b.kinematic || mass != b.mass || layer != b.layer;
    if (readd) {
        RemoveFromWorld(rb);
        const int flags =
            body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (rb.isKinematic) {
            body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        } else {
            body.setCollisionFlags(flags);
            body.setMassProps(mass, b.unitInertia * mass);
        }
        body.updateInertiaTensor();
        b.kinematic = rb.isKinematic;
        for (Collider* c : b.followers) c->state_->kinematicMover = b.kinematic;
        b.mass = mass;
        b.layer = layer;
        body.setUserIndex(kBodyObject | kHasBody | (b.kinematic ? 0 : kDynamic) | (b.parts.empty() ? kPlaceholder : 0));
        body.setUserIndex2(static_cast<int>(b.slot) + 1);
        body.setUserIndex3(layer);
        AddToWorld(rb);
        // Awake for a step either way: its pairs are new and must be tested, even against sleeping ones.
        if (!b.kinematic) body.activate(true);
        else b.fresh = true;
    }
    if (readd || rb.useGravity != b.gravity) {
        b.gravity = rb.useGravity;
        if (b.gravity) {
            body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(ToBt(gravity_));
        } else {
            body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body.setGravity(btVector3(0, 0, 0));
        }
    }
    if (readd || rb.continuousCollision != b.continuous) {
        b.continuous = rb.continuousCollision;
        ApplyContinuous(b);
    }
    if (rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
        b.drag = rb.drag;
        b.angularDrag = rb.angularDrag;
        body.setDamping(BulletDamping(rb.drag), BulletDamping(rb.angularDrag));
    }
}

void World::Prepare(Rigidbody& rb) {
    if (!rb.state_ || !rb.state_->registered) return;
    if (structureDirty_) {
        Sync(false);
        return;
    }
    ApplySettings(rb, false);
    FollowTransform(rb, false);
}

// ---------------------------------------------------------------- syncing

void World::Sync(bool forStep) {
    if (matrixChanged_) {
        matrixChanged_ = false;
        RefreshAllProxies();
    }
    for (Rigidbody* rb : bodies_) {
        if (!rb) continue;
        BodyState& b = *rb->state_;
        if (!SettingsHeld(*rb)) ApplySettings(*rb, false);
        if (!b.hasMovePosition && !b.hasMoveRotation) continue;
        Transform& t = rb->transform();
        if (b.hasMovePosition && b.hasMoveRotation) t.SetPositionAndRotation(b.movePosition, b.moveRotation);
        else if (b.hasMovePosition) t.SetPosition(b.movePosition);
        else t.SetRotation(b.moveRotation);
        b.hasMovePosition = b.hasMoveRotation = false;
    }
    for (Collider* c : colliders_)
        if (c) SyncCollider(*c, forStep);
    for (Rigidbody* rb : bodies_) {
        if (!rb) continue;
        BodyState& b = *rb->state_;
        if (b.shapeDirty) RebuildBodyShape(*rb);
        if (b.inWorld || !b.kinematic) FollowTransform(*rb, forStep);  // the rest are carried by triggers
    }
    structureDirty_ = false;
}

void World::SyncCollider(Collider& c, bool forStep) {
    ColliderState& s = *c.state_;
    const Transform& t = c.transform();
    if (!s.dirty) s.dirty = ShapeChanged(c, s.desc) || c.center != s.center || c.isTrigger != s.trigger;
    if (forStep && SlidOwnObject(c, s, t)) return;
    const bool partOfItsObjectsBody = !s.object && s.body && &c.gameObject() == &s.body->gameObject();
    btTransform frame;
    const bool moved = !s.dirty && t.version() != s.version;
    if (moved && partOfItsObjectsBody) {
        // It moves with its body, which places it; only a change of scale matters here.
        s.version = t.version();
        if (const glm::vec3 scale = glm::abs(t.lossyScale()); !SameScale(scale, s.scale) && !Resize(c, scale))
            s.dirty = true;
    } else if (moved) {
        s.version = t.version();
        frame = MovedColliderFrame(c, s);
    }
    if (s.dirty) Build(c);
    if (const int layer = c.gameObject().layer(); layer != s.layer) {
        s.layer = layer;
        if (s.object) {
            s.object->setUserIndex3(layer);
            dynamics_->refreshBroadphaseProxy(s.object.get());
            s.fresh = true;  // awake for a step, so its new pairs are tested
        }
    }
    if (s.object) {
        if (moved && !s.dirty) {
            s.object->setWorldTransform(frame);
            s.movedSinceStep = true;
            if (!forStep) dynamics_->updateSingleAabb(s.object.get());
        }
        if (forStep) {
            if (s.placed) s.previous = s.object->getWorldTransform();  // placed during this fixed phase
            // One that rests asleep where the last step left it has nothing to mark: most of a level.
            if (s.fresh || s.movedSinceStep || s.object->getActivationState() != ISLAND_SLEEPING)
                MarkStepMotion(*s.object, s.previous, s.fresh, s.kinematicMover, s.sweepSize);
            s.fresh = s.movedSinceStep = false;
        }
    } else if (s.body && moved && !partOfItsObjectsBody && !s.dirty) {
        // A solid part on a child: rebuild the body's shape only if it moved relative to the body.
        const btTransform local = FrameOf(s.body->transform()).inverse() * frame;
        if (!NearlyEqual(local, s.local)) {
            s.local = local;
            s.body->state_->shapeDirty = true;
        }
    }
    if (forStep && s.placed) {
        if (!s.object && s.body) s.body->state_->placed = s.body->state_->fresh = true;
        s.placed = false;
    }
}

namespace {
// An own object's frame after a slide: its basis as it was, its origin where the world matrix now puts the
// collider's centre.
btTransform SlidFrame(const Collider& c, const btCollisionObject& object, const glm::mat4& m) {
    const glm::vec3 origin = c.center == glm::vec3(0) ? glm::vec3(m[3]) : glm::vec3(m * glm::vec4(c.center, 1));
    return btTransform(object.getWorldTransform().getBasis(), ToBt(origin));
}
}  // namespace

// The step's sync of most movers (bullets, pickups on their way): an own object that slid since the last sync,
// with its axes and layer as they were. It takes its new origin and is marked for the step; anything else goes
// the general way.
bool World::SlidOwnObject(const Collider& c, ColliderState& s, const Transform& t) {
    if (!s.object || s.dirty || s.placed || t.version() == s.version || t.axesVersion() != s.axesVersion ||
        c.gameObject().layer() != s.layer)
        return false;
    const glm::mat4& m = t.WorldMatrix();
    s.version = t.version();
    s.object->setWorldTransform(SlidFrame(c, *s.object, m));
    MarkStepMotion(*s.object, s.previous, s.fresh, s.kinematicMover, s.sweepSize);
    s.fresh = s.movedSinceStep = false;
    return true;
}

// Most movers only slide: while the world axes stay as they were, the rotation and scale are the ones found last
// time, and only the origin is new.
btTransform World::MovedColliderFrame(Collider& c, ColliderState& s) {
    const Transform& t = c.transform();
    const glm::mat4& m = t.WorldMatrix();
    const glm::mat3 axes(m);
    s.axesVersion = t.axesVersion();
    if (axes == s.axesSeen && s.object) return SlidFrame(c, *s.object, m);
    s.axesSeen = axes;
    glm::vec3 scale;
    const btTransform frame = ColliderFrame(c, &scale);
    if (!SameScale(scale, s.scale) && !Resize(c, scale)) s.dirty = true;
    return frame;
}

// A box or sphere that only changes scale (a piece shrinking away) keeps its shape object and its place in the
// world: rebuilding would take its body out of the world and put it back every frame. A body part is resized
// here only when it is the body's whole shape and sits at the body's origin, so the body's frame stays as it is.
bool World::Resize(Collider& c, const glm::vec3& scale) {
    ColliderState& s = *c.state_;
    if (ShapeChanged(c, s.desc) || c.center != s.center || c.isTrigger != s.trigger) return false;
    Rigidbody* owner = s.object ? nullptr : s.body;
    if (!s.object && !(owner && owner->state_->body->getCollisionShape() == s.shape.get() && c.center == glm::vec3(0)))
        return false;
    switch (s.desc.kind) {
        case ShapeDesc::Kind::Box: {
            const glm::vec3 half = BoxHalfExtents(s.desc, scale);
            const float margin = BoxMargin(half);
            auto& box = static_cast<btBoxShape&>(*s.shape);
            box.setMargin(margin);
            box.setImplicitShapeDimensions(ToBt(half) - btVector3(margin, margin, margin));
            s.sweepSize = 2 * MinOf(half);
            break;
        }
        case ShapeDesc::Kind::Sphere: {
            const float r = SphereRadius(s.desc, scale);
            static_cast<btSphereShape&>(*s.shape).setUnscaledRadius(r);
            s.sweepSize = 2 * r;
            break;
        }
        case ShapeDesc::Kind::Capsule: return false;
    }
    s.scale = scale;
    s.fresh = true;  // awake for a step, so that its box is brought up to date
    if (owner) {
        ResizeBody(*owner);
    } else {
        dynamics_->updateSingleAabb(s.object.get());
        MarkResized(*s.object);
    }
    return true;
}

void World::MarkResized(btCollisionObject& object) {
    if (object.getUserIndex() & kResized) return;
    object.setUserIndex(object.getUserIndex() | kResized);
    resized_.push_back(&object);
}

void World::ForgetResized(btCollisionObject& object) {
    if (!(object.getUserIndex() & kResized)) return;
    object.setUserIndex(object.getUserIndex() & ~kResized);
    std::erase(resized_, &object);
}

// After its one shape changed size: the inertia, the sweep settings and the box follow.
void World::ResizeBody(Rigidbody& rb) {
    BodyState& b = *rb.state_;
    btRigidBody& body = *b.body;
    b.sweepSize = b.parts[0]->state_->sweepSize;
    body.getCollisionShape()->calculateLocalInertia(1, b.unitInertia);
    if (!b.kinematic) {
        body.setMassProps(b.mass, b.unitInertia * b.mass);
        body.updateInertiaTensor();
    }
    ApplyContinuous(b);
    b.fresh = true;
    if (!b.inWorld) return;
    dynamics_->updateSingleAabb(&body);
    MarkResized(body);
}

void World::ApplyContinuous(BodyState& b) {
    // A threshold of 0 leaves the body out of Bullet's sweeps.
    const float ccd = b.continuous && !b.kinematic ? b.sweepSize * 0.5f : 0.0f;
    b.body->setCcdMotionThreshold(ccd);
    b.body->setCcdSweptSphereRadius(ccd * 0.8f);
}

void World::FollowTransform(Rigidbody& rb, bool forStep) {
    BodyState& b = *rb.state_;
    btRigidBody& body = *b.body;
    const Transform& t = rb.transform();
    if (t.version() != b.version) {
        b.version = t.version();
        const btTransform frame = FrameOf(t) * b.comLocal;
        body.setWorldTransform(frame);
        if (!b.kinematic) {  // a dynamic body moved by hand: teleport it, keeping its velocity
            body.setInterpolationWorldTransform(frame);
            body.activate(true);
        }
        if (!forStep && b.inWorld) dynamics_->updateSingleAabb(&body);
    }
    if (forStep) {
        if (b.placed) b.previous = body.getWorldTransform();  // placed during this fixed phase
        b.placed = false;
        if (b.inWorld && b.kinematic) MarkStepMotion(body, b.previous, b.fresh, true, b.sweepSize);
        b.velocityBefore = body.getLinearVelocity();
        b.fresh = false;
    }
}

// Static and kinematic objects are awake only in steps in which they moved, so resting ones cost nothing.
void World::MarkStepMotion(btCollisionObject& object, btTransform& previous, bool fresh, bool kinematicMover,
                           float sweepSize) {
    const btTransform& now = object.getWorldTransform();
    const bool moved = fresh || now.getOrigin() != previous.getOrigin() || !(now.getBasis() == previous.getBasis());
    if (moved) {
        if (object.getActivationState() != ACTIVE_TAG) object.setActivationState(ACTIVE_TAG);
        // Bullet gives a kinematic body the velocity from this frame to its world transform: this step's motion.
        if (auto* body = btRigidBody::upcast(&object)) body->setInterpolationWorldTransform(previous);
        const float reach = 0.5f * sweepSize;
        if (kinematicMover && reach > 0 && (now.getOrigin() - previous.getOrigin()).length2() > reach * reach) {
            swept_.push_back({&object, previous});
            object.setUserIndex((object.getUserIndex() & kFlagBits) | kSwept | static_cast<int>(swept_.size() << 8));
        }
    } else if (object.getActivationState() != ISLAND_SLEEPING) {
        if (auto* body = btRigidBody::upcast(&object)) {  // a kinematic body at rest pushes nothing
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
            body->setInterpolationWorldTransform(now);
        }
        object.setActivationState(ISLAND_SLEEPING);
    }
    previous = now;
}

// New proxies make new pairs; everything stays awake for a step so that they are tested.
void World::RefreshAllProxies() {
    for (Collider* c : colliders_) {
        if (!c || !c->state_->object) continue;
        dynamics_->refreshBroadphaseProxy(c->state_->object.get());
        c->state_->fresh = true;
    }
    for (Rigidbody* rb : bodies_) {
        if (!rb || !rb->state_->inWorld) continue;
        dynamics_->refreshBroadphaseProxy(rb->state_->body.get());
        rb->state_->fresh = true;
        if (!rb->state_->kinematic) rb->state_->body->activate(true);
    }
}

// ---------------------------------------------------------------- stepping

void World::Step(float dt) {
    Sync(true);
    dynamics_->stepSimulation(dt, 0, dt);
    for (btCollisionObject* o : resized_) o->setUserIndex(o->getUserIndex() & ~kResized);
    resized_.clear();
    WriteBack();
    ScanContacts();
    for (const Swept& s : swept_) s.object->setUserIndex(s.object->getUserIndex() & kFlagBits & ~kSwept);
    swept_.clear();
    MergeContacts();
    DeliverContacts();
    Step2D();
}

void World::WriteBack() {
    btAlignedObjectArray<btRigidBody*>& dynamic = dynamics_->getNonStaticRigidBodies();
    for (int i = 0; i < dynamic.size(); ++i) {
        if (!dynamic[i]->isActive()) continue;
        auto* rb = static_cast<Rigidbody*>(dynamic[i]->getUserPointer());
        BodyState& b = *rb->state_;
        const btTransform frame = b.body->getWorldTransform() * b.comLocal.inverse();
        Transform& t = rb->transform();
        t.SetPositionAndRotation(ToGlm(frame.getOrigin()), ToGlm(frame.getRotation()));
        b.version = t.version();
    }
}

// ---------------------------------------------------------------- settings

void World::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Err("IgnoreLayerCollision: layers ", a, " and ", b, " must lie in 0..31");
        return;
    }
    const uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        matrix_[a] &= ~bitB;
        matrix_[b] &= ~bitA;
    } else {
        matrix_[a] |= bitB;
        matrix_[b] |= bitA;
    }
    matrixChanged_ = true;
    structureDirty_ = true;
}

void World::SetGravity(const glm::vec3& g) {
    gravity_ = g;
    dynamics_->setGravity(ToBt(g));
    for (Rigidbody* rb : bodies_)
        if (rb && rb->state_->inWorld && !rb->state_->kinematic) rb->state_->body->activate(true);
}

int World::ContactCount() const {
    return static_cast<int>(
        std::count_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return !c.dead; }));
}

}  // namespace engine::detail

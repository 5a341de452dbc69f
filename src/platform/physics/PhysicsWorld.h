#pragma once
// Internal to the physics module: the Bullet world and the per-component state. Game code includes the
// component headers and PhysicsSystem.h only.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace engine::detail {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// Bits of btCollisionObject::getUserIndex(). The user pointer is the Collider of an own object or the
// Rigidbody of a body object; user index 2 is the attached body's slot + 1; user index 3 is the layer.
enum ObjectFlag : int {
    kTrigger = 1,
    kHasBody = 2,  // belongs to a Rigidbody, kinematic or dynamic
    kDynamic = 4,
    kPlaceholder = 8,  // a body without solid colliders: simulated, but touches nothing
    kSwept = 16,       // moved far this step: its contacts along the way are looked for
    kBodyObject = 32,  // a btRigidBody (else an own object of one collider)
    kResized = 64,     // its shape changed size in place: its contact points from before are stale
    kStill = 128,      // asleep, and not resized, when this step's pairs were tested: Bullet left them alone
    kFlagBits = 0xFF,  // above them: the index + 1 of a swept object's entry in World::swept_
};

struct ColliderState {
    uint32_t slot = 0;
    bool registered = false;
    bool dirty = false;         // to be (re)built at the next sync
    Rigidbody* body = nullptr;  // as a part of its shape (solid) or as a follower (trigger)
    ShapeDesc desc;
    glm::vec3 center{0};
    bool trigger = false;
    glm::vec3 scale{1};
    int layer = 0;
    uint64_t version = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;          // static solids and all triggers have their own
    btTransform local = btTransform::getIdentity();     // solid parts: placement in the body's object frame
    btTransform previous = btTransform::getIdentity();  // own objects: placement at the previous step
    bool placed = true;           // put there anew: the next step starts from where it is when that step begins
    bool fresh = true;            // built since the last step
    bool movedSinceStep = false;  // its own object was placed anew since the last step
    bool kinematicMover = false;  // moves with a kinematic body: swept when it goes far in a step
    float sweepSize = 0;
    glm::mat3 axesSeen{0};  // the world matrix's axes when its frame was last worked out in full
    uint64_t axesVersion = 0;  // the transform's axes version when they were last found to be axesSeen
};

struct BodyState {
    uint32_t slot = 0;
    bool registered = false;
    bool shapeDirty = true;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> placeholder;
    std::vector<Collider*> parts;                       // solid colliders; compound child i is parts[i]
    std::vector<Collider*> followers;                   // trigger colliders that move with it
    btTransform comLocal = btTransform::getIdentity();  // the Bullet body's frame in the object's frame
    btVector3 unitInertia{1, 1, 1};
    bool inWorld = false;
    bool fresh = true;
    // Settings as last applied to Bullet.
    float mass = -1, drag = -1, angularDrag = -1;
    bool kinematic = false, gravity = true, continuous = true;
    int layer = -1;
    uint64_t version = 0;
    bool hasMovePosition = false, hasMoveRotation = false;
    glm::vec3 movePosition{0};
    glm::quat moveRotation{1, 0, 0, 0};
    btTransform previous = btTransform::getIdentity();  // the Bullet body's frame at the previous step
    bool placed = true;                                 // as ColliderState::placed
    btVector3 velocityBefore{0, 0, 0};                  // at the start of the last step, before contacts were solved
    float sweepSize = 0;
};

// One touching collider pair: what the scan found this step, and its state across steps.
struct Contact {
    enum class State : uint8_t { New, Touching, Exiting };
    uint64_t key = 0;
    Collider* a = nullptr;  // the one with the lower slot
    Collider* b = nullptr;
    bool trigger = false;
    State state = State::New;
    bool dead = false;     // dropped by a collider leaving the world; never read its colliders again
    bool entered = false;  // entered in this step's delivery (gets no stay this step)
    bool resting = false;  // both sides asleep or static: the contact holds, but no stays are sent
    bool swept = false;    // found along a mover's path, not among Bullet's contact points
    int count = 0;
    ContactPoint points[Collision::kMaxContacts];  // normals towards a
    glm::vec3 impulse{0};                          // towards a
    glm::vec3 velocityA{0}, velocityB{0};
};

// An interface rectangle in world x-y.
struct Quad2D {
    glm::vec2 p[4];
    bool empty = false;
};

// A sphere of `radius` moving from `from` to `to` against a resting sphere or box object (SphereSweep.cpp).
bool SweepSphereExact(float radius, const btVector3& from, const btVector3& to, const btCollisionObject& other,
                      btVector3& point, btVector3& normal);

class DynamicsWorld;
struct LayerFilter : btOverlapFilterCallback {
    const uint32_t* matrix = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

class World {
public:
    World();
    ~World();
    // The world of the current engine, or null when there is none yet.
    static World* Current();

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void MarkDirty(Collider& c);
    // Placements: the mover starts its next step where it is when that step begins (TakePlacements), or
    // where it is at the step when it was placed during the fixed phase; only later motion is swept.
    void Place(Collider& c);
    void Place(Rigidbody& rb);
    void TakePlacements();
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    // Brings one body up to date before a force or velocity change.
    void Prepare(Rigidbody& rb);
    Rigidbody* FindBodyFor(const Collider& c) const;

    void Add2D(BoxCollider2D& r);
    void Remove2D(BoxCollider2D& r);

    void Sync(bool forStep);
    void Step(float dt);
    void SetUnloading(bool unloading) { unloading_ = unloading; }

    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool Ignored(int a, int b) const { return !((matrix_[a] >> b) & 1u); }
    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& g);
    int ContactCount() const;

    // Queries (PhysicsQueries.cpp).
    int Ray(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, uint32_t mask, bool triggers,
            std::span<RaycastHit> out, bool closestOnly);
    int SphereSweep(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance, uint32_t mask,
                    bool triggers, std::span<RaycastHit> out, bool closestOnly);
    int Overlap(btCollisionShape& shape, const btTransform& at, uint32_t mask, bool triggers, std::span<Collider*> out);
    // The collider behind a Bullet object (and compound child), or null for a placeholder.
    static Collider* ColliderOf(const btCollisionObject* object, int child);
    static const btCollisionObject* ObjectOf(const Collider& c);  // its own object or its body's; null if none
    static bool InLayerMask(const Collider& c, uint32_t mask);
    static glm::vec3 VelocityOf(const btCollisionObject* object);
    // Every hit of the last ray or sphere query, nearest first.
    const std::vector<RaycastHit>& LastHits() const { return hitScratch_; }

private:
    friend class DynamicsWorld;
    struct Swept {
        btCollisionObject* object;
        btTransform from;
    };
    struct PendingExit {
        Ref<Collider> a, b;
        Ref<SceneObject> targetsA[2], targetsB[2];
        bool trigger;
    };

    void ReserveLists();
    // Building and syncing (PhysicsWorld.cpp).
    void Build(Collider& c);
    void Detach(Collider& c);
    void RebuildBodyShape(Rigidbody& rb);
    static bool SettingsHeld(const Rigidbody& rb);
    void ApplySettings(Rigidbody& rb, bool force);
    void AddToWorld(Rigidbody& rb);
    void RemoveFromWorld(Rigidbody& rb);
    void SyncCollider(Collider& c, bool forStep);
    bool SlidOwnObject(const Collider& c, ColliderState& s, const Transform& t);
    btTransform MovedColliderFrame(Collider& c, ColliderState& s);
    bool Resize(Collider& c, const glm::vec3& scale);
    void ResizeBody(Rigidbody& rb);
    static void ApplyContinuous(BodyState& b);
    void FollowTransform(Rigidbody& rb, bool forStep);
    void MarkStepMotion(btCollisionObject& object, btTransform& previous, bool fresh, bool kinematicMover,
                        float sweepSize);
    void MarkResized(btCollisionObject& object);
    void ForgetResized(btCollisionObject& object);
    void WriteBack();
    void RefreshAllProxies();

    // Contacts (PhysicsContacts.cpp).
    void ScanContacts();
    void AddManifoldContacts(btPersistentManifold& m, bool trigger);
    bool SweepPair(btCollisionObject* o0, btCollisionObject* o1);
    void PushContact(Collider* c0, Collider* c1, bool trigger, Contact& proto);
    const Swept& SweptOf(const btCollisionObject& o) const { return swept_[(o.getUserIndex() >> 8) - 1]; }
    void MergeContacts();
    void DeliverContacts();
    void Purge(Collider& c);
    void DeliverExit(Contact& c);
    void FlushPendingExits();
    void Step2D();
    void Purge2D(BoxCollider2D& r);

    // Pools for the busiest level (about 750 contact pairs at once) rather than Bullet's 4096 each, which it
    // fills in when made: 3 MB less resident. A pair beyond them is still made, on the heap.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return info;
    }
    btDefaultCollisionConfiguration config_{PoolSizes()};
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox_, boxSphere_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<DynamicsWorld> dynamics_;
    LayerFilter filter_;
    uint32_t matrix_[32];
    bool matrixChanged_ = false;
    bool structureDirty_ = false;  // something waits for Build or a shape rebuild
    bool placementsPending_ = false;
    bool unloading_ = false;
    glm::vec3 gravity_{0, -9.81f, 0};
    std::vector<Collider*> colliders_;
    std::vector<uint32_t> freeColliderSlots_;
    std::vector<Rigidbody*> bodies_;
    std::vector<uint32_t> freeBodySlots_;
    std::vector<Swept> swept_;
    std::vector<btCollisionObject*> resized_;

    std::vector<Contact> found_, contacts_, merged_;
    std::vector<std::pair<uint64_t, uint32_t>> order_;
    btManifoldArray manifolds_;
    int delivering_ = 0;
    std::vector<PendingExit> pendingExits_;

    struct Pair2D {
        uint64_t idA, idB;
        Ref<BoxCollider2D> a, b;
        bool entered = false, fresh = false, exiting = false, dead = false;
        bool operator<(const Pair2D& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    };
    std::vector<BoxCollider2D*> rects_;
    std::vector<Quad2D> quads2D_;
    std::vector<Pair2D> pairs2D_, now2D_, merged2D_;
    std::vector<RaycastHit> hitScratch_;
};

class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    DynamicsWorld(World& owner, btDispatcher* d, btBroadphaseInterface* b, btConstraintSolver* s,
                  btCollisionConfiguration* c)
        : btDiscreteDynamicsWorld(d, b, s, c), owner_(owner) {}
    // Widens the broadphase boxes of swept movers over their whole path, so the pairs along it are found.
    void updateAabbs() override;

private:
    World& owner_;
};

}  // namespace engine::detail

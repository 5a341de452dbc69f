#pragma once
// One fixed physics step on a runner-like world, through the engine layer and with Bullet alone: 300 dynamic
// boxes resting on the ground, 1 500 kinematic trigger bullets flying through 200 static trigger gates, with the
// broadphase setting the engine uses (deferred pair finding: the overhead of the layer itself) and with Bullet's
// default one. Shared by bench/physics.cpp and bench/frame.cpp.
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace bench_physics {

constexpr int kBodies = 300, kBullets = 1500, kGates = 200;
constexpr int kColumns = 20;  // gates per row
constexpr float kDt = 0.02f;
constexpr float kBulletStep = 0.6f;  // 30 units per second: three times the bullet's width per step
constexpr float kTrackLength = 220;
constexpr int kWarmUp = 200, kMeasured = 200, kRounds = 9;
constexpr int kGround = 3, kBullet = 10;

inline glm::vec3 BoxPlace(int i) {
    return {-30.0f - static_cast<float>(i % 15) * 2, 0.5f, static_cast<float>(i / 15) * 2};
}
inline glm::vec3 GatePlace(int i) {
    return {static_cast<float>(i % kColumns) * 3, 1, 20.0f + static_cast<float>(i / kColumns) * 20};
}
inline glm::vec3 BulletStart(int i) {
    const float lane = static_cast<float>(i % kColumns) * 3 + static_cast<float>(i % 7) * 0.2f - 0.6f;
    return {lane, 1, static_cast<float>((i / kColumns) * 37 % 211)};
}

class HitCounter : public engine::Component {
public:
    static inline long enters = 0;
    void OnTriggerEnter(engine::Collider*) override { ++enters; }
};

// Through the engine: components on scene objects, moved through their transforms.
struct EngineWorld {
    engine::Engine engine;
    std::vector<engine::SceneObject*> bullets;

    EngineWorld() {
        using namespace engine;
        PhysicsSystem& physics = engine.System<PhysicsSystem>();
        physics.IgnoreLayerCollision(kBullet, kBullet);
        physics.IgnoreLayerCollision(kBullet, kGround);
        SceneObject* ground = SceneObject::Create("ground");
        ground->SetLayer(kGround);
        ground->transform().SetPosition({0, -0.5f, 100});
        ground->AddComponent<BoxCollider>()->size = {200, 1, 400};
        for (int i = 0; i < kBodies; ++i) {
            SceneObject* box = SceneObject::Create("box");
            box->transform().SetPosition(BoxPlace(i));
            box->AddComponent<Rigidbody>();
            box->AddComponent<BoxCollider>();
        }
        for (int i = 0; i < kGates; ++i) {
            SceneObject* gate = SceneObject::Create("gate");
            gate->transform().SetPosition(GatePlace(i));
            auto* box = gate->AddComponent<BoxCollider>();
            box->size = {2.5f, 2, 0.1f};
            box->isTrigger = true;
        }
        SceneObject* pool = SceneObject::Create("BULLET_POOL");
        for (int i = 0; i < kBullets; ++i) {
            SceneObject* bullet = SceneObject::Create("bullet", &pool->transform());
            bullet->SetLayer(kBullet);
            bullet->transform().SetPosition(BulletStart(i));
            bullet->AddComponent<Rigidbody>()->isKinematic = true;
            auto* sphere = bullet->AddComponent<SphereCollider>();
            sphere->radius = 0.1f;
            sphere->isTrigger = true;
            bullet->AddComponent<HitCounter>();
            bullets.push_back(bullet);
        }
    }
    [[gnu::noinline]] void Step() {  // apart in profiles
        for (engine::SceneObject* b : bullets) {
            glm::vec3 p = b->transform().localPosition();
            p.z += kBulletStep;
            if (p.z > kTrackLength) {  // back to the pool and fired again, as the game's bullets are
                b->SetActive(false);
                p.z -= kTrackLength;
                b->transform().SetLocalPosition(p);
                b->SetActive(true);
            } else {
                b->transform().SetLocalPosition(p);
            }
        }
        engine.Step(kDt);
    }
};

// Bullet alone, set up the way one would by hand: the same shapes, filter groups instead of layers,
// transforms set directly, trigger contacts read from the manifolds.
struct RawWorld {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    btBoxShape groundShape{btVector3(100, 0.5f, 200)}, boxShape{btVector3(0.5f, 0.5f, 0.5f)};
    btBoxShape gateShape{btVector3(1.25f, 1, 0.05f)};
    btSphereShape bulletShape{0.1f};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> bullets;
    long touching = 0;
    enum Group { kStatic = 1, kBody = 2, kGate = 4, kBulletGroup = 8 };

    explicit RawWorld(bool deferred) {
        gateShape.setMargin(0.025f);
        broadphase.m_deferedcollide = deferred;
        world.setGravity(btVector3(0, -9.81f, 0));
        world.setForceUpdateAllAabbs(false);
        AddBody(groundShape, 0, btVector3(0, -0.5f, 100), kStatic, kBody);
        for (int i = 0; i < kBodies; ++i) {
            const glm::vec3 p = BoxPlace(i);
            AddBody(boxShape, 1, btVector3(p.x, p.y, p.z), kBody, kStatic | kBody | kGate);
        }
        for (int i = 0; i < kGates; ++i) {
            const glm::vec3 p = GatePlace(i);
            btRigidBody* gate = AddBody(gateShape, 0, btVector3(p.x, p.y, p.z), kGate, kBody | kBulletGroup);
            gate->setCollisionFlags(gate->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        for (int i = 0; i < kBullets; ++i) {
            auto bullet = std::make_unique<btCollisionObject>();
            bullet->setCollisionShape(&bulletShape);
            const glm::vec3 p = BulletStart(i);
            bullet->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            bullet->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
            bullet->setActivationState(DISABLE_DEACTIVATION);
            world.addCollisionObject(bullet.get(), kBulletGroup, kGate);
            bullets.push_back(bullet.get());
            objects.push_back(std::move(bullet));
        }
    }
    ~RawWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    btRigidBody* AddBody(btCollisionShape& shape, float mass, const btVector3& at, int group, int mask) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(mass, nullptr, &shape, inertia);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world.addRigidBody(body.get(), group, mask);
        btRigidBody* raw = body.get();
        objects.push_back(std::move(body));
        return raw;
    }
    [[gnu::noinline]] void Step() {
        for (btCollisionObject* b : bullets) {
            btTransform t = b->getWorldTransform();
            btVector3 p = t.getOrigin();
            p.setZ(p.z() + kBulletStep);
            if (p.z() > kTrackLength) p.setZ(p.z() - kTrackLength);
            t.setOrigin(p);
            b->setWorldTransform(t);
        }
        world.stepSimulation(kDt, 0, kDt);
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < m->getNumContacts(); ++j)
                if (m->getContactPoint(j).getDistance() <= 0) {
                    ++touching;
                    break;
                }
        }
    }
};

// Processor time of this thread, so that time spent descheduled by other work on the machine does not count.
inline double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

template <class World> double MillisecondsPerStep(World& world) {
    const double start = ThreadMilliseconds();
    for (int i = 0; i < kMeasured; ++i) world.Step();
    return (ThreadMilliseconds() - start) / kMeasured;
}

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct PhysicsStepFigures {
    double oursMs = 0, sameMs = 0, plainMs = 0;  // medians per fixed step
    double sameRatio = 0, plainRatio = 0;        // medians of the per-round ratios
    double entersPerStep = 0, touchingPerStep = 0;
};

// The engine layer against Bullet alone, in alternating rounds so that load from elsewhere on the machine hits
// all alike.
inline PhysicsStepFigures MeasurePhysicsStep(int rounds = kRounds) {
    EngineWorld ours;
    RawWorld same(true), plain(false);
    for (int i = 0; i < kWarmUp; ++i) ours.Step(), same.Step(), plain.Step();  // the boxes settle and sleep
    std::vector<double> oursMs, sameMs, plainMs, sameRatio, plainRatio;
    HitCounter::enters = 0;
    same.touching = 0;
    for (int round = 0; round < rounds; ++round) {
        oursMs.push_back(MillisecondsPerStep(ours));
        sameMs.push_back(MillisecondsPerStep(same));
        plainMs.push_back(MillisecondsPerStep(plain));
        sameRatio.push_back(oursMs.back() / sameMs.back());
        plainRatio.push_back(oursMs.back() / plainMs.back());
    }
    const double steps = static_cast<double>(rounds) * kMeasured;
    return {Median(oursMs),
            Median(sameMs),
            Median(plainMs),
            Median(sameRatio),
            Median(plainRatio),
            static_cast<double>(HitCounter::enters) / steps,
            static_cast<double>(same.touching) / steps};
}

}  // namespace bench_physics

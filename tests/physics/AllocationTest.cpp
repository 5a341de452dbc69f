// The physics world's own lists allocate nothing in play, even when a busy moment brings more bodies and
// contacts than any before it.
#include "AllocationCounter.h"
#include "PhysicsFixture.h"

using namespace physics_test;

namespace {

class EnterCounter : public Component {
public:
    int enters = 0;
    void OnTriggerEnter(Collider*) override { ++enters; }
};

class PhysicsAllocation : public PhysicsTest {
protected:
    static constexpr int kBullets = 300;
    std::vector<SceneObject*> bullets;
    EnterCounter* gate = nullptr;

    void SetUp() override {
        Box("ground", {0, -0.5f, 0}, {40, 1, 40}, false);
        for (int i = 0; i < 4; ++i)
            Box("crate", {static_cast<float>(i) * 2, 0.5f, -5}, {1, 1, 1}, false, Body::Dynamic);
        gate = Box("gate", {0, 1, 0}, {40, 2, 0.2f}, true)->AddComponent<EnterCounter>();
        for (int i = 0; i < kBullets; ++i) {
            SceneObject* b = Sphere("bullet", Start(i), 0.1f, true, Body::Kinematic);
            b->SetActive(false);
            bullets.push_back(b);
        }
    }
    static glm::vec3 Start(int i) {
        return {static_cast<float>(i % 60) * 0.5f - 15, 1, -1.0f - static_cast<float>(i / 60) * 0.3f};
    }
    // The first `active` bullets fly through the gate, are put back and fired again.
    void Fly(int active, int steps) {
        for (int s = 0; s < steps; ++s) {
            for (int i = 0; i < active; ++i) {
                SceneObject* b = bullets[static_cast<size_t>(i)];
                glm::vec3 p = b->transform().position();
                if (!b->activeSelf() || p.z > 2) {
                    b->SetActive(false);
                    b->transform().SetPosition(Start(i));
                    b->SetActive(true);
                } else {
                    b->transform().SetPosition(p + glm::vec3(0, 0, 0.25f));
                }
            }
            Step();
        }
    }
};

}  // namespace

// The engine's own lists of components switched on in a frame reach the wave's size with objects that have no
// physics, so that only the physics world's lists meet the wave unprepared.
void WarmEngineLists(int objects) {
    std::vector<SceneObject*> spares;
    for (int i = 0; i < objects; ++i) {
        SceneObject* o = SceneObject::Create("spare");
        o->AddComponent<EnterCounter>();
        o->AddComponent<EnterCounter>();
        o->SetActive(false);
        spares.push_back(o);
    }
    for (bool active : {true, false}) {
        for (SceneObject* o : spares) o->SetActive(active);
        Engine::Get().Step(0.02);
    }
}

TEST_F(PhysicsAllocation, AWaveOfPooledBulletsBiggerThanAnyBeforeAllocatesNothing) {
    WarmEngineLists(kBullets);
    Fly(2, 60);  // the crates settle; a couple of bullets recycle through the gate
    const int entersBefore = gate->enters;
    allocationCount = 0;
    allocationCounting = true;
    Fly(kBullets, 40);
    for (SceneObject* b : bullets) b->SetActive(false);
    Step();
    allocationCounting = false;
    EXPECT_EQ(allocationCount, 0);
    EXPECT_GE(gate->enters - entersBefore, kBullets);  // every bullet of the wave went through
}

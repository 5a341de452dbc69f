// A road bullet flown straight to the runner: its value goes into the weakest slot when it is stronger, and the
// bullet is hidden either way.
#include <gtest/gtest.h>

#include "MagazineRig.h"
#include "ammo/CollectableBullet.h"
#include "ammo/FlyToTarget.h"
#include "economy/CurveMover.h"
#include "runner/PlayerManager.h"

namespace {

class FlyToMagazine : public MagazineRig {
protected:
    CollectableBullet* FlyingBullet(float value) {
        auto* o = engine::SceneObject::Create("Road Bullet");
        o->SetActive(false);
        o->transform().SetPosition({2, 0, 8});
        auto* bullet = o->AddComponent<CollectableBullet>();
        bullet->_value = value;
        auto* flight = o->AddComponent<FlyToTarget>();
        flight->flySpeed = 4;
        flight->scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
        o->AddComponent<CurveMover>();
        o->SetActive(true);
        return bullet;
    }
};

TEST_F(FlyToMagazine, AStrongerBulletReplacesTheWeakestSlotAndEveryFlownBulletHides) {
    Build({5, 3, 3, 8}, 8);
    engine::SceneObject::Create("Runner")->AddComponent<PlayerManager>();
    CollectableBullet* weak = FlyingBullet(3);
    CollectableBullet* strong = FlyingBullet(4);
    weak->StartFlying(0.2f);
    strong->StartFlying(1.0f);

    Frames(6);  // still waiting out the delay
    EXPECT_TRUE(weak->gameObject().activeSelf());
    EXPECT_FALSE(weak->GetComponent<FlyToTarget>()->look);
    Frames(40);  // 0.2 s wait and a 0.25 s flight
    EXPECT_FALSE(weak->gameObject().activeSelf());
    EXPECT_EQ(ValuesOf(mag1), (std::vector<float>{5, 3, 3, 8, 5, 3, 3, 8}));

    Frames(40);
    EXPECT_FALSE(strong->gameObject().activeSelf());
    EXPECT_EQ(ValuesOf(mag1), (std::vector<float>{5, 3, 4, 8, 5, 3, 4, 8}));
    EXPECT_FALSE(strong->collected);
}

}  // namespace

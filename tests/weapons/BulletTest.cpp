/*
 * Follows bullets from the shot through flight to their return to the pool, using a WeaponRig that
 * steps frames and records events as text lines. All bullets made stay children of the pool's
 * object, while its bullets list holds just the idle ones, so the tests read both to tell reuse
 * from creation. A bullet ends for one reason, range or hit, and the event count shows that this
 * happens once.
 */
#include <gtest/gtest.h>

#include "WeaponRig.h"
#include "platform/physics/BoxCollider.h"
#include "weapons/IDamageable.h"

using namespace weapons_test;

namespace {

// Counts calls apart from the damage sum, so a second hit shows up even if the total alone would
// look plausible.
class Target : public engine::Component, public IDamageable {
public:
    void TakeDamage(float damage) override {
        taken += damage;
        ++hits;
    }
    float taken = 0;
    int hits = 0;
};

// A wall across the road, 10 units ahead of the muzzle.
SceneObject* Wall(bool trigger) {
    SceneObject* wall = SceneObject::Create("Wall");
    wall->transform().SetPosition({0, 1, 10.5f});
    auto* box = wall->AddComponent<engine::BoxCollider>();
    box->size = {6, 4, 0.2f};
    box->isTrigger = trigger;
    return wall;
}

// Matches the text of the line, so it depends on reason following directly after event.
int BulletEnds(const WeaponRig& rig, const std::string& reason) {
    int n = 0;
    for (const std::string& line : rig.events)
        if (line.find("\"event\":\"bullet_end\",\"reason\":\"" + reason + "\"") != std::string::npos) ++n;
    return n;
}

// Gun damage 5, slot value 10, range 20: the bullet deals 15 and retires after 25 units.
TEST(Bullet, FliesItsRangeThenGoesBackToThePoolOnce) {
    WeaponRig rig(Models{{0, 0.5f, 20, 5}, {100}});
    rig.Frames(1);
    EXPECT_TRUE(rig.pool->bullets.empty());  // poolCount 0: the first shot makes the first bullet
    rig.Model(0)->Shoot(10);
    ASSERT_EQ(rig.pool->pool->transform().childCount(), 1);
    Bullet* bullet = rig.pool->pool->transform().GetChild(0)->gameObject().GetComponent<Bullet>();
    EXPECT_FLOAT_EQ(bullet->Damage(), 15);
    EXPECT_FLOAT_EQ(bullet->FlightRange(), 25);
    const glm::vec3 start = rig.Model(0)->Muzzle()->position();

    int frames = 0;
    // At 50 units per second the 25 units take about half a second, or 30 frames; the limit only
    // stops a bullet that never ends from hanging the test.
    while (BulletEnds(rig, "range") == 0 && frames < 120) {
        rig.Frames(1);
        ++frames;
    }
    ASSERT_EQ(BulletEnds(rig, "range"), 1);
    const float travelled = glm::distance(start, bullet->transform().position());
    EXPECT_GT(travelled, 25);
    EXPECT_LE(travelled, 26);  // one physics step of 50 units per second at most beyond the range
    // The end of the flight and the return to the pool are two steps; in between the bullet is
    // neither flying nor free for another shot.
    EXPECT_TRUE(rig.pool->bullets.empty());
    EXPECT_TRUE(bullet->gameObject().activeSelf());  // still shown for a moment

    rig.Frames(16);  // 0.27 s
    ASSERT_EQ(rig.pool->bullets.size(), 1u);
    EXPECT_EQ(rig.pool->bullets[0], bullet);
    EXPECT_FALSE(bullet->gameObject().activeSelf());
    // A further second shows that the bullet is not put into the pool a second time, which would
    // let two shots share it.
    rig.Frames(60);
    EXPECT_EQ(rig.pool->bullets.size(), 1u);
    EXPECT_EQ(BulletEnds(rig, "range"), 1);

    rig.Model(0)->Shoot(10);  // the idle bullet is reused
    EXPECT_EQ(rig.pool->pool->transform().childCount(), 1);
    EXPECT_TRUE(rig.pool->bullets.empty());
}

TEST(Bullet, DamagesEveryDamageableOfWhatItTouchesAndRetiresOnce) {
    WeaponRig rig(Models{{0, 0.5f, 20, 5}, {100}});
    SceneObject* wall = Wall(false);
    Target* a = wall->AddComponent<Target>();
    Target* b = wall->AddComponent<Target>();
    rig.Frames(1);
    rig.Model(0)->Shoot(10);
    // One second is enough to fly the full 25 units, so the missing range event below shows that
    // the hit really ended the flight.
    rig.Frames(60);
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(b->hits, 1);
    EXPECT_FLOAT_EQ(a->taken, 15);
    EXPECT_EQ(BulletEnds(rig, "hit"), 1);
    EXPECT_EQ(BulletEnds(rig, "range"), 0);
    EXPECT_EQ(rig.pool->bullets.size(), 1u);
}

TEST(Bullet, PassesThroughWhatCannotBeDamaged) {
    WeaponRig rig(Models{{0, 0.5f, 20, 5}, {100}});
    // The wall stands well within range but carries no IDamageable, so the bullet goes on to its
    // range end.
    Wall(true);
    rig.Frames(1);
    rig.Model(0)->Shoot(10);
    rig.Frames(60);
    EXPECT_EQ(BulletEnds(rig, "hit"), 0);
    EXPECT_EQ(BulletEnds(rig, "range"), 1);
}

// Looks: [0, 10) and [10, 100).
TEST(Bullet, TheLookFollowsTheValue) {
    WeaponRig rig(Models{{0}, {100}});
    rig.Frames(1);
    Bullet* bullet = rig.pool->GetBullet();
    const auto looks = bullet->GetComponentsInChildren<BulletShell>(true);
    ASSERT_EQ(looks.size(), 2u);
    // Ranges include their lower bound, so 10 already takes the second look. Values outside them
    // fall to the nearest look: -3 to the first, 1000 to the last.
    const std::vector<std::pair<float, BulletShell*>> cases = {{-3, looks[0]}, {0, looks[0]},  {9.9f, looks[0]},
                                                               {10, looks[1]}, {99, looks[1]}, {1000, looks[1]}};
    for (const auto& [value, look] : cases) {
        bullet->Fly({0, 0, 0}, 0, 0, value, 10, 20);
        EXPECT_EQ(bullet->Shell(), look) << value;
        EXPECT_TRUE(look->gameObject().activeSelf()) << value;
        look->Deactivate(false);
    }
}

}  // namespace

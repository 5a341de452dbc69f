/*
 * Tests when guns fire, what each shot carries, how a multi-shot fans out, and how GunManager
 * pairs, times and swaps guns. Most tests build a rig, run one frame to start it, and then either
 * let frames advance the shot timers or call a shot directly. Results are read from gun state,
 * from the bullets under the pool and from the rig's event lines, which give the frame of a shot.
 * A model entry lists its evolution points, fire interval, range and gun damage.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "WeaponRig.h"

using namespace weapons_test;

namespace {

// The world yaw, in degrees, of every bullet in flight.
std::vector<float> FlyingYaws(const WeaponRig& rig) {
    std::vector<float> yaws;
    for (engine::Transform* t : rig.pool->pool->transform().children()) {
        const Bullet* bullet = t->gameObject().GetComponent<Bullet>();
        // Idle bullets stay under the same parent and still have a rotation, so they must be left
        // out.
        if (!bullet->Flying()) continue;
        const glm::vec3 f = t->forward();
        // The arguments are x then z, so 0 degrees is +z and positive angles turn towards +x.
        yaws.push_back(std::atan2(f.x, f.z) * 180.0f / 3.14159265f);
    }
    // Sorting makes the result independent of the order of the pool's children; expected lists
    // must therefore be ascending.
    std::sort(yaws.begin(), yaws.end());
    return yaws;
}

// Frames (from 1) in which gun `gun` fired, read from the event stream.
std::vector<int64_t> ShotFrames(const WeaponRig& rig, int gun) {
    std::vector<int64_t> frames;
    const std::string tag = "\"gun\":" + std::to_string(gun);
    // The frame number starts 8 characters after the start of its key, the length of the quoted
    // name and colon, and stoll stops at the first character that is not a digit.
    for (const std::string& line : rig.events)
        if (line.find("\"event\":\"shot\"") != std::string::npos && line.find(tag) != std::string::npos)
            frames.push_back(std::stoll(line.substr(line.find("\"frame\":") + 8)));
    return frames;
}

TEST(Gun, FiresOnTheFireRateIntervalAndDropsTheRemainder) {
    WeaponRig rig(Models{{0, 0.5f}, {100}});
    rig.Frames(1);
    BA::gameStatus = BA::GameStatus::Playing;
    const int64_t start = engine::Time::frameCount();
    rig.Frames(6, 0.2f);
    const std::vector<int64_t> shots = ShotFrames(rig, 1);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0] - start, 3);  // 0.2, 0.4, 0.6: the 0.1 over is lost
    // Had the 0.1 been carried over, the second shot would have come at frame 5 (0.1 + 0.2 + 0.2).
    EXPECT_EQ(shots[1] - start, 6);
    EXPECT_FLOAT_EQ(rig.Model(0)->shootTimer, 0);
}

TEST(Gun, HoldsFireAndItsTimerOutsideThePlayingState) {
    WeaponRig rig(Models{{0, 0.5f}, {100}});
    rig.Frames(1);
    BA::gameStatus = BA::GameStatus::Playing;
    rig.Frames(2, 0.2f);
    BA::gameStatus = BA::GameStatus::Start;
    // These frames add up to a full second, twice the interval, yet the timer stays at the 0.4
    // gathered while playing.
    rig.Frames(5, 0.2f);
    EXPECT_NEAR(rig.Model(0)->shootTimer, 0.4f, 1e-5f);
    EXPECT_EQ(rig.Count("shot"), 0);
}

TEST(Gun, EachShotFiresTheMagazinesNextSlotWithItsValue) {
    WeaponRig rig(Models{{0, 0.5f, 20, 5}, {100}}, {}, 3);
    rig.Frames(1);
    rig.SetSlots({10, 11, 12});
    // LoadGun fires without waiting for the timer. The fourth call goes past the three slots and
    // wraps to slot 0.
    for (int i = 0; i < 4; ++i) rig.Model(0)->LoadGun();
    ASSERT_EQ(rig.Count("shot"), 4);
    // Counting back from the end finds the first shot only because the four shots are the last
    // four events.
    EXPECT_NE(rig.events[rig.events.size() - 4].find("\"slot\":0,\"value\":10"), std::string::npos)
        << rig.events[rig.events.size() - 4];
    const std::string& fourth = rig.events.back();
    EXPECT_NE(fourth.find("\"gun\":1,\"slot\":0,\"value\":10,\"bullets\":1"), std::string::npos) << fourth;
    EXPECT_EQ(FlyingYaws(rig).size(), 4u);
}

// The yaws are listed in ascending degrees, the order FlyingYaws returns.
struct FanCase {
    int shootCount;
    float angle;
    std::vector<float> yaws;
};

class Fan : public ::testing::TestWithParam<FanCase> {};

// Neighbours are angle / (count - 1) apart, starting at minus half the angle: 4 bullets over 6
// degrees are 2 apart, at -3, -1, 1 and 3. Counts of 1 or less give a single straight bullet,
// where that division would have no meaning.
TEST_P(Fan, MultiShotSpreadsBulletsEvenlyAcrossTheAngle) {
    const FanCase c = GetParam();
    WeaponRig rig(Models{{0}, {100}});
    rig.Frames(1);
    rig.Model(0)->_multiShotAngle = c.angle;
    rig.guns->SetShootCount(c.shootCount);
    rig.Model(0)->Shoot(1);
    const std::vector<float> yaws = FlyingYaws(rig);
    ASSERT_EQ(yaws.size(), c.yaws.size());
    for (size_t i = 0; i < yaws.size(); ++i) EXPECT_NEAR(yaws[i], c.yaws[i], 1e-3f) << "bullet " << i;
}

INSTANTIATE_TEST_SUITE_P(Counts, Fan,
                         ::testing::Values(FanCase{3, 5, {-2.5f, 0, 2.5f}}, FanCase{2, 5, {-2.5f, 2.5f}},
                                           FanCase{2, 10, {-5, 5}}, FanCase{4, 6, {-3, -1, 1, 3}}, FanCase{1, 5, {0}},
                                           FanCase{0, 5, {0}}, FanCase{-2, 5, {0}}));

TEST(GunManager, MultiShootCompounds) {
    WeaponRig rig(Models{{0}, {100}});
    rig.Frames(1);
    rig.guns->MultiShoot(2);
    rig.guns->MultiShoot(2);
    EXPECT_EQ(rig.guns->ShootCount(), 4);
}

// With fireOrder 0 the main gun starts its interval at 0 and the second halfway: they alternate, each
// firing its own magazine's slots.
TEST(GunManager, DoubledGunsFireOutOfPhase) {
    WeaponRig rig(Models{{0, 0.5f}, {100}});
    rig.Frames(1);
    BA::gameStatus = BA::GameStatus::Playing;
    int raised = 0;
    // The event is static and outlives this test, and the handler refers to a local. It is removed
    // before the first assertion, so an early return cannot leave it attached.
    const auto token = GunManager::OnDoublegunActivate.Add([&] { ++raised; });
    rig.guns->DoubleGun();
    rig.guns->DoubleGun();
    GunManager::OnDoublegunActivate.Remove(token);
    // The second DoubleGun call raises nothing, as the guns are already doubled.
    EXPECT_EQ(raised, 1);
    ASSERT_TRUE(rig.guns->GunsDoubled());
    EXPECT_EQ(rig.guns->Gun2(), rig.SecondModel(0));
    EXPECT_TRUE(rig.SecondModel(0)->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(rig.Model(0)->shootTimer, 0);
    // Half of the 0.5 interval is already on its timer, so the second gun fires first.
    EXPECT_FLOAT_EQ(rig.SecondModel(0)->shootTimer, 0.25f);
    EXPECT_EQ(rig.SecondModel(0)->Magazine(), rig.magazines->Magazine2());

    rig.Frames(120);
    const std::vector<int64_t> one = ShotFrames(rig, 1), two = ShotFrames(rig, 2);
    ASSERT_GE(one.size(), 3u);
    ASSERT_GE(two.size(), 3u);
    EXPECT_LT(two[0], one[0]);
    // Together with the check above this gives the order two[0], one[0], two[1], one[1] and so on,
    // with no gun firing twice in a row.
    for (size_t i = 0; i + 1 < one.size() && i + 1 < two.size(); ++i) {
        EXPECT_LT(one[i], two[i + 1]);
        EXPECT_LT(two[i + 1], one[i + 1]);
    }
    // The index counts shots modulo the four slots of a magazine, and each magazine counts only
    // its own gun's.
    EXPECT_EQ(rig.magazines->Magazine1()->BulletIndex(), static_cast<int>(one.size() % 4));
    EXPECT_EQ(rig.magazines->Magazine2()->BulletIndex(), static_cast<int>(two.size() % 4));
}

TEST(GunManager, FireOrderHalfFiresBothTogether) {
    WeaponRig rig(Models{{0, 0.5f}, {100}});
    rig.guns->fireOrder = 0.5f;
    rig.Frames(1);
    BA::gameStatus = BA::GameStatus::Playing;
    rig.guns->DoubleGun();
    // With fireOrder 0 the timers start at 0 and 0.25; at one half they meet at 0.125, so both
    // guns reach the interval in the same frame.
    EXPECT_FLOAT_EQ(rig.Model(0)->shootTimer, 0.125f);
    EXPECT_FLOAT_EQ(rig.SecondModel(0)->shootTimer, 0.125f);
    rig.Frames(60);
    EXPECT_EQ(ShotFrames(rig, 1), ShotFrames(rig, 2));
}

TEST(GunManager, AModelChangeCarriesTheShotTimerAndRepicksTheSecondGun) {
    WeaponRig rig(Models{{0, 0.5f}, {100, 0.5f}, {200, 0.5f}});
    rig.Frames(1);
    rig.Model(0)->shootTimer = 0.3f;
    rig.items->UpdateValues(100, 0, 0, 0, 0, 0);
    EXPECT_EQ(rig.guns->Gun1(), rig.Model(1));
    EXPECT_FLOAT_EQ(rig.Model(1)->shootTimer, 0.3f);
    EXPECT_FALSE(rig.SecondModel(1)->gameObject().activeSelf());  // not doubled: the second gun stays hidden

    rig.guns->DoubleGun();
    // Evolution goes from 100 to 200, which selects the third model, and the second gun must
    // follow the main one to its new model.
    rig.items->UpdateValues(100, 0, 0, 0, 0, 0);
    EXPECT_EQ(rig.guns->Gun2(), rig.SecondModel(2));
    EXPECT_FALSE(rig.SecondModel(1)->gameObject().activeSelf());
    EXPECT_TRUE(rig.SecondModel(2)->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(rig.SecondModel(2)->shootTimer, 0.25f);
}

}  // namespace

/*
 * Checks the physics world's ray, sphere cast, overlap and pointer queries against one fixed row
 * of colliders. SetUp builds the row before each test, and layers and trigger flags decide which
 * queries see an object. The tests vary range, mask and trigger handling and compare names, in hit
 * order for casts and sorted for overlaps. None of them steps the engine, so a query must see the
 * scene as it stands at the call.
 */
#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Along +z from the origin at height 1: a wall, a trigger pickup, a box on "Ignore Raycast", a far box on
// layer 8; the ground below on layer 3.
class QueryTest : public PhysicsTest {
protected:
    SceneObject *ground, *wall, *pickup, *hidden, *far;
    void SetUp() override {
        ground = Box("ground", {0, -0.5f, 0}, {20, 1, 40}, false);
        ground->SetLayer(3);
        wall = Box("wall", {0, 1, 5}, {4, 2, 1}, false);
        pickup = Sphere("pickup", {0, 1, 10}, 0.5f, true);
        hidden = Box("hidden", {0, 1, 15}, {1, 1, 1}, false);
        hidden->SetLayer(2);
        far = Box("far", {0, 1, 20}, {1, 1, 1}, false);
        far->SetLayer(8);
    }
    std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject()->name());
        return out;
    }
    // Sorted by name, so that the comparison doesn't depend on the order in which overlaps are
    // found.
    std::vector<std::string> Names(std::vector<Collider*> colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->gameObject().name());
        std::sort(out.begin(), out.end());
        return out;
    }
    static constexpr glm::vec3 kFrom{0, 1, 0}, kAhead{0, 0, 1};
    // Clears bit 0 alone, which drops the wall and the pickup, as neither is given a layer of its
    // own.
    static constexpr uint32_t kNotDefault = ~1u;
};

using Strings = std::vector<std::string>;

TEST_F(QueryTest, RaycastFindsTheNearestColliderWithPointNormalAndDistance) {
    RaycastHit hit;
    // The direction has length 3, yet the distance must come out in world units: the wall's near
    // face is at 5 - 0.5 = 4.5.
    ASSERT_TRUE(physics().Raycast(kFrom, kAhead * 3.0f, hit));
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_EQ(hit.rigidbody(), nullptr);
    EXPECT_FALSE(physics().Raycast(kFrom, kAhead, 4.0f)) << "too short";
    EXPECT_FALSE(physics().Raycast(kFrom, -kAhead)) << "nothing behind";
}

TEST_F(QueryTest, RaycastAllSortsByDistanceAndHonoursMasksAndTriggers) {
    EXPECT_EQ(Names(physics().RaycastAll(kFrom, kAhead)), (Strings{"wall", "pickup", "far"}))
        << "the default mask leaves out Ignore Raycast";
    EXPECT_EQ(Names(physics().RaycastAll(kFrom, kAhead, 100, Layers::kAll)),
              (Strings{"wall", "pickup", "hidden", "far"}));
    EXPECT_EQ(Names(physics().RaycastAll(kFrom, kAhead, 100, kNotDefault)), (Strings{"hidden", "far"}));
    EXPECT_EQ(Names(physics().RaycastAll(kFrom, kAhead, 100, kDefaultRaycastLayers, QueryTriggers::Ignore)),
              (Strings{"wall", "far"}));
    // The world's setting holds where a query names no trigger rule; an explicit Collide, as
    // below, overrides it.
    physics().queriesHitTriggers = false;
    EXPECT_EQ(Names(physics().RaycastAll(kFrom, kAhead)), (Strings{"wall", "far"}));
    EXPECT_EQ(Names(physics().RaycastAll(kFrom, kAhead, 100, kDefaultRaycastLayers, QueryTriggers::Collide)),
              (Strings{"wall", "pickup", "far"}));

    // Four colliders lie on the ray but two fit, and the two kept must be the nearest, in order.
    RaycastHit buffer[2];
    ASSERT_EQ(physics().RaycastNonAlloc(kFrom, kAhead, buffer, 100, Layers::kAll, QueryTriggers::Collide), 2);
    EXPECT_EQ(buffer[0].gameObject(), wall);
    EXPECT_EQ(buffer[1].gameObject(), pickup);
}

TEST_F(QueryTest, SphereCastHitsWhatAThinRayBesideItMisses) {
    const glm::vec3 beside{2.2f, 1, 0};  // the wall ends at x = 2
    EXPECT_FALSE(physics().Raycast(beside, kAhead, 10.0f));
    RaycastHit hit;
    // The sphere touches the wall's edge at x = 2, 0.2 to its side, so its centre stops sqrt(0.25
    // - 0.04) = 0.46 before the face, at a distance of about 4.04.
    ASSERT_TRUE(physics().SphereCast(beside, 0.5f, kAhead, hit, 10));
    EXPECT_EQ(hit.gameObject(), wall);
    EXPECT_GT(hit.distance, 3.9f);
    EXPECT_LT(hit.distance, 4.5f);
    RaycastHit all[4];
    EXPECT_EQ(physics().SphereCastNonAlloc({0, 1, 7}, 0.2f, kAhead, all, 100), 2) << "pickup and far";
    EXPECT_EQ(all[0].gameObject(), pickup);
}

TEST_F(QueryTest, OverlapsFindTouchingCollidersWithMasksTriggersAndOrientation) {
    EXPECT_EQ(Names(physics().OverlapSphere({0, 1.5f, 5}, 1)), (Strings{"wall"}));
    EXPECT_EQ(Names(physics().OverlapSphere({0, 1, 7.5f}, 3)), (Strings{"ground", "pickup", "wall"}));
    EXPECT_EQ(Names(physics().OverlapSphere({0, 1, 7.5f}, 3, ~(1u << 3))), (Strings{"pickup", "wall"}));
    EXPECT_EQ(Names(physics().OverlapSphere({0, 1, 7.5f}, 3, Layers::kAll, QueryTriggers::Ignore)),
              (Strings{"ground", "wall"}));

    // Spans x 2.5 to 3.5, short of the pickup's edge at 0.5; a quarter turn about y lays the long
    // side along x, from 0 to 6.
    const glm::vec3 centre{3, 1, 10}, half{0.5f, 0.5f, 3};
    EXPECT_TRUE(physics().OverlapBox(centre, half).empty());
    const glm::quat turned = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    EXPECT_EQ(Names(physics().OverlapBox(centre, half, turned)), (Strings{"pickup"}));

    Collider* one[1];
    EXPECT_EQ(physics().OverlapSphereNonAlloc({0, 1, 7.5f}, 3, one), 1) << "never more than the buffer holds";
}

TEST_F(QueryTest, QueriesSeeCollidersMadeOrMovedThisFrame) {
    SceneObject* fresh = Box("fresh", {0, 1, 2}, {1, 1, 1}, false);
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(kFrom, kAhead, hit));
    EXPECT_EQ(hit.gameObject(), fresh);
    // No step runs between the move and the next ray, so the query itself must pick up the new
    // position.
    fresh->transform().SetPosition({6, 1, 2});
    ASSERT_TRUE(physics().Raycast(kFrom, kAhead, hit));
    EXPECT_EQ(hit.gameObject(), wall);
    fresh->SetActive(false);
    EXPECT_EQ(Names(physics().OverlapSphere({6, 1.5f, 2}, 1)), Strings{});
}

TEST_F(QueryTest, HitsOnABodyNameTheChildColliderHit) {
    SceneObject* cart = Make("cart", {10, 1, 0}, Body::Kinematic);
    SceneObject* front = Box("front", {10, 1, 1}, {1, 1, 1}, false);
    SceneObject* back = Box("back", {10, 1, -1}, {1, 1, 1}, false);
    front->transform().SetParent(&cart->transform());
    back->transform().SetParent(&cart->transform());
    RaycastHit hit;
    // From behind the cart the back box comes first; the hit names that child, while the body is
    // the one on its parent.
    ASSERT_TRUE(physics().Raycast({10, 1, -10}, kAhead, hit));
    EXPECT_EQ(hit.gameObject(), back);
    EXPECT_EQ(hit.rigidbody(), cart->GetComponent<Rigidbody>());
    EXPECT_EQ(Names(physics().OverlapSphere({10, 1, 1}, 0.2f)), (Strings{"front"}));
}

TEST_F(QueryTest, PointerRayReachesTriggersWithinTheEventMask) {
    // Turned off to show that the pointer ray reaches triggers regardless of it.
    physics().queriesHitTriggers = false;
    RaycastHit hit;
    ASSERT_TRUE(physics().PointerRaycast({0, 1, 8}, kAhead, 100, Layers::kAll, hit));
    EXPECT_EQ(hit.gameObject(), pickup);
    // The mask holds layer 2 alone, so the ray passes through the pickup to the box behind.
    ASSERT_TRUE(physics().PointerRaycast({0, 1, 8}, kAhead, 100, 1u << 2, hit));
    EXPECT_EQ(hit.gameObject(), hidden);
}

}  // namespace
}  // namespace physics_test

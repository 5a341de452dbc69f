/*
 * Runs the physics-backed object queries of Utils against a small fixed scene. gtest calls SetUp
 * before each test, so each starts from the same four coins and one wall, and the tests themselves
 * only read. The expected results follow from collider surfaces, not centres, and from the layer
 * mask handed to the query.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "util/Utils.h"

using namespace engine;

namespace {

class Marker : public Component {};

// Coins on layer 9 along +x, one marked; a wall on layer 0 at the origin.
class UtilsQueriesTest : public ::testing::Test {
protected:
    Engine engine;
    static constexpr uint32_t kCoins = 1u << 9;
    std::vector<SceneObject*> coins;
    SceneObject* wall = nullptr;

    void SetUp() override {
        for (float x : {3.0f, 1.0f, 2.0f, -1.5f}) {
            SceneObject* coin = SceneObject::Create("coin " + std::to_string(x));
            coin->SetLayer(9);
            coin->transform().SetPosition({x, 0, 0});
            coin->AddComponent<SphereCollider>()->radius = 0.25f;
            coins.push_back(coin);
        }
        // This is the coin at x = 2; the others stay without a Marker so a query for it meets both
        // cases.
        coins[2]->AddComponent<Marker>();
        wall = SceneObject::Create("wall");
        wall->AddComponent<BoxCollider>()->size = {0.5f, 4, 4};
    }
};

TEST_F(UtilsQueriesTest, ClosestObjectByRadiusTakesTheNearestOnTheMask) {
    EXPECT_EQ(Utils::GetClosestObject({0.2f, 0, 0}, 3, kCoins), coins[1]);
    EXPECT_EQ(Utils::GetClosestObject({0.2f, 0, 0}, 3, Layers::kAll), wall);
    EXPECT_EQ(Utils::GetClosestObject({-1.3f, 0, 0}, 3, kCoins), coins[3]);
    // A radius of 3 around y = 10 reaches down to y = 7, far above the wall and the coins.
    EXPECT_EQ(Utils::GetClosestObject({0, 10, 0}, 3, Layers::kAll), nullptr);
}

TEST_F(UtilsQueriesTest, ClosestObjectsListsEveryOverlapOnTheMask) {
    const auto found = Utils::GetClosestObjects({1, 0, 0}, 1.5f, kCoins);
    EXPECT_EQ(found.size(), 2u);  // the coins at 1 and 2 (the one at 3 is 1.75 away)
    EXPECT_NE(std::find(found.begin(), found.end(), coins[1]), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), coins[2]), found.end());
    EXPECT_TRUE(Utils::GetClosestObjects({0, 10, 0}, 1, Layers::kAll).empty());
}

TEST_F(UtilsQueriesTest, ObjectsSphereGivesTheComponentOrNullAndNeverMoreThanAsked) {
    // The sphere spans x from -0.5 to 3.5, so the coin at -1.5 is out. Of the three it touches,
    // two have no Marker and still take a place in the result, as null.
    const auto markers = Utils::GetObjectsSphere<Marker>({1.5f, 0, 0}, 2, 10, kCoins);
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(std::count(markers.begin(), markers.end(), nullptr), 2);
    EXPECT_NE(std::find(markers.begin(), markers.end(), coins[2]->GetComponent<Marker>()), markers.end());
    EXPECT_EQ(Utils::GetObjectsSphere<SphereCollider>({1.5f, 0, 0}, 10, 2, kCoins).size(), 2u);
    EXPECT_TRUE(Utils::GetObjectsSphere<SphereCollider>({1.5f, 0, 0}, 10, 0, kCoins).empty());
}

TEST_F(UtilsQueriesTest, ObjectsBoxHonoursItsRotation) {
    const glm::vec3 half{0.25f, 0.25f, 2.2f};  // long along its own z
    EXPECT_EQ(Utils::GetObjectsBox<SphereCollider>({1, 0, 0}, half, glm::quat(1, 0, 0, 0), 10, kCoins).size(), 1u);
    // A quarter turn about y lays the long z side along x, so the box spans -1.2 to 3.2 instead of
    // 0.75 to 1.25. The coin at -1.5 ends at -1.25 and is just missed.
    const glm::quat alongX = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    EXPECT_EQ(Utils::GetObjectsBox<SphereCollider>({1, 0, 0}, half, alongX, 10, kCoins).size(), 3u);
}

}  // namespace

/*
 * Checks that a LayerCollisionMatrix turns "A/B" layer names into ignored pairs in both orders;
 * the layer names are shared by the whole process, so they are reset before and after each test.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include "PhysicsFixture.h"
#include "platform/core/Layers.h"

namespace physics_test {

class LayerCollisionMatrixTest : public PhysicsTest {
protected:
    void SetUp() override {
        Layers::Reset();
        Layers::SetName(8, "Enemy");
        Layers::SetName(9, "Shot");
        Layers::SetName(10, "Wall");
    }
    void TearDown() override { Layers::Reset(); }
};

TEST_F(LayerCollisionMatrixTest, IgnoresTheNamedPairsOnlyAndSkipsEntriesThatNameNoTwoLayers) {
    auto* matrix = SceneObject::Create("settings")->AddComponent<LayerCollisionMatrix>();
    matrix->ignore = {"Shot/Enemy", "Wall/Nowhere", "Wall", "/Wall"};
    matrix->OnCreate();
    EXPECT_TRUE(physics().GetIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(physics().GetIgnoreLayerCollision(9, 8));
    // Wall occurs in all three unusable entries, so its layer must still collide with the unnamed
    // layer 0, both other layers and itself.
    for (int other : {0, 8, 9, 10}) EXPECT_FALSE(physics().GetIgnoreLayerCollision(10, other)) << other;
    EXPECT_FALSE(physics().GetIgnoreLayerCollision(8, 8));
}

}  // namespace physics_test

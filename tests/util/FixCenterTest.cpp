/*
 * Places a scaled cube under a raised parent by its bounds through Fix, CenterBottom and
 * CenterTop, then checks that an object without a renderer is reset, logged about and left there.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "util/FixCenter.h"

using namespace engine;

namespace {

TEST(FixCenter, PlacesTheRendererBoundsOnTheChosenPoint) {
    Engine engine;
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform().SetLocalPosition({0, 3, 0});
    SceneObject* o = SceneObject::Create("Box", &parent->transform());
    // Away from zero, so the reset made by Fix can be seen in the result.
    o->transform().SetLocalPosition({4, 4, 4});
    o->transform().SetLocalScale({1, 2, 1});
    o->AddComponent<MeshFilter>()->SetMesh(Mesh::Create(PrimitiveType::Cube));
    o->AddComponent<MeshRenderer>();
    auto* fix = o->AddComponent<FixCenter>();
    fix->centerPos = {0, 1, 0};

    fix->Fix();  // P - C with the bounds measured at the reset position: (0,3,0) - (0,3,0)
    EXPECT_EQ(o->transform().localPosition(), glm::vec3(0));
    fix->CenterBottom();  // P + (centerPos - C) + up * H / 2, H = 2
    EXPECT_EQ(o->transform().localPosition(), glm::vec3(0, 2, 0));
    // Half the height goes down instead of up: y is 1 - 1 = 0, where CenterBottom gave 1 + 1 = 2.
    fix->CenterTop();
    EXPECT_EQ(o->transform().localPosition(), glm::vec3(0, 0, 0));

    SceneObject* bare = SceneObject::Create("Bare");
    bare->transform().SetLocalPosition({1, 1, 1});
    // Has to exist before Fix runs to catch its message.
    LogCapture log;
    bare->AddComponent<FixCenter>()->Fix();
    EXPECT_TRUE(log.Contains("Need renderer"));
    EXPECT_EQ(bare->transform().localPosition(), glm::vec3(0));  // reset first, then stopped
}

}  // namespace

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "util/ColorChanger.h"
#include "util/LerpHandler.h"

using namespace engine;

namespace {
MeshRenderer* Cube(const char* name, Transform* parent, std::shared_ptr<Material> shared) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Builtin(PrimitiveType::Cube));
    auto* r = o->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::move(shared));
    return r;
}
}  // namespace

TEST(ColorChanger, FadesEachRendererOwnInstanceButNeverQuiteArrives) {
    Engine engine;
    SceneObject::Create("lerps")->AddComponent<LerpHandler>();
    engine.Step(1.0 / 16);  // what follows happens as in a frame of 1/16 s
    auto shared = std::make_shared<Material>();
    SceneObject* root = SceneObject::Create("gate");
    root->SetActive(false);
    MeshRenderer* a = Cube("a", &root->transform(), shared);
    MeshRenderer* b = Cube("b", &root->transform(), shared);
    Cube("hidden", &root->transform(), shared)->gameObject().SetActive(false);
    auto* changer = root->AddComponent<ColorChanger>();
    changer->getChildren = true;
    changer->changeAtStart = true;
    changer->speed = 4;  // 0.25 s
    changer->_startColor = Color(1, 0, 0, 1);
    changer->_targetColor = Color(0, 0, 1, 0);
    root->SetActive(true);  // first enabled: takes the active children's renderers and starts
    ASSERT_EQ(changer->renderers.size(), 2u);
    EXPECT_EQ(a->sharedMaterial()->color, Color(1, 0, 0, 1));  // the first value comes at once
    engine.StepFrames(2, 1.0 / 16);
    EXPECT_EQ(b->sharedMaterial()->color, Color(0.5f, 0, 0.5f, 0.5f));
    engine.StepFrames(10, 1.0 / 16);
    EXPECT_EQ(a->sharedMaterial()->color, Color(0.25f, 0, 0.75f, 0.25f));  // t = 0.75 was the last report
    EXPECT_EQ(shared->color, Color::White());

    // Restarting with new colours; destroying the changer mid-fade stops it quietly.
    changer->StartChanging(Color::Black(), Color::White(), 1);
    EXPECT_EQ(a->sharedMaterial()->color, Color::Black());
    Destroy(&changer->gameObject());
    engine.StepFrames(3, 1.0 / 16);
}

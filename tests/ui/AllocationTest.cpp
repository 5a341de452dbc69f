/*
 * Fills a scene with meshes, world labels and screen panels, runs it until its buffers have grown,
 * then counts allocations over 120 further frames and expects none. The counter is global and
 * counts while its flag is set, so the flag encloses just the measured loop. Warm-up and
 * measurement share one frame function, which keeps the measured work to kinds already seen.
 */
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

#include "AllocationCounter.h"

using namespace engine;

TEST(Allocation, SteadyFramesOfMeshesTextsAndPanelsAllocateNothing) {
    UIFixture ui;
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    auto plain = std::make_shared<Material>(), glass = std::make_shared<Material>();
    glass->transparent = true;
    for (int i = 0; i < 60; ++i) {
        SceneObject* o = SceneObject::Create("thing");
        o->transform().SetPosition({float(i % 6) - 3, 0, 10 + float(i)});
        o->AddComponent<MeshFilter>()->SetSharedMesh(
            Mesh::Builtin(i % 2 ? PrimitiveType::Cube : PrimitiveType::Sphere));
        auto* r = o->AddComponent<MeshRenderer>();
        // Every third object is transparent, 20 of 60, and shapes alternate, so frames mix both
        // materials with both meshes.
        r->SetSharedMaterial(i % 3 ? plain : glass);
        r->material()->color = Color(0.1f * float(i % 10), 0.5f, 0.5f);
    }
    std::vector<Text*> counters;
    for (int i = 0; i < 20; ++i) {  // world labels, as over gates and blocks
        SceneObject* c = SceneObject::Create("label");
        c->transform().SetPosition({0, 2, 10 + float(i)});
        c->transform().SetLocalScale(glm::vec3(0.01f));
        c->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
        c->AddComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
        RectTransform* rt = ui.Element<Text, Outline, Shadow>("value", {0, 0}, {200, 100}, &c->transform());
        counters.push_back(rt->GetComponent<Text>());
    }
    RectTransform* bar = ui.Element<Image>("bar", {0, 500}, {400, 40});
    Image* fill = ui.Element<Image>("fill", {0, 0}, {400, 40}, &bar->transform())->GetComponent<Image>();
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Radial360;
    Text* money = ui.Element<Text, Outline>("money", {200, 560}, {200, 60})->GetComponent<Text>();
    // Frames change the numbers shown among a fixed set of texts, the fill and the colours.
    const char* values[] = {"12", "3.5", "+5", "-3", "999"};
    auto frame = [&](int i) {
        // The offset k gives neighbouring labels different values. The divisor must match the
        // length of the values array.
        for (size_t k = 0; k < counters.size(); ++k) counters[k]->text = values[(static_cast<size_t>(i) + k) % 5];
        money->text = values[i % 5];
        fill->fillAmount = float(i % 100) / 100.0f;
        ui.engine.Step(1.0 / 60);
    };
    // 100 frames also take the fill through each amount from 0 to 0.99. Content that first
    // appeared after this point could allocate and fail the test.
    for (int i = 0; i < 100; ++i) frame(i);  // one cycle of every value: glyphs baked, lists grown
    allocationCounting = true;
    allocationCount = 0;
    for (int i = 0; i < 120; ++i) frame(i);
    // Counting stops before the checks, which may allocate themselves.
    allocationCounting = false;
    EXPECT_EQ(allocationCount, 0);
    // Guards against an empty success: a scene that drew nothing might also allocate nothing.
    EXPECT_GT(RenderSystem::Get().stats().instances, 50);
    EXPECT_GE(RenderSystem::Get().stats().uiDrawCalls, 2);
}

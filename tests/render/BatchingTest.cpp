/*
 * Renders small scenes into a recording device and checks what reaches it: which copies share a
 * draw call, in what order calls come, what is left out, and how two cameras follow each other.
 * World sets up the engine, the device and a main camera at the origin. A test then adds objects,
 * draws a frame and reads the render system's counters or the device's records. A change to a
 * material, mask or setting is checked in the next frame drawn.
 */
#include <gtest/gtest.h>

#include "RecordingDevice.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
struct World {
    // First member, so the engine is up before the constructor body asks for the render system and
    // creates objects.
    Engine engine;
    RecordingDevice* device;
    Camera* camera;
    World() {
        auto owned = std::make_unique<RecordingDevice>();
        // A plain pointer for the tests to read: the render system takes ownership in the next
        // line and decides how long the device lives.
        device = owned.get();
        RenderSystem::Get().SetDevice(std::move(owned));
        SceneObject* cam = SceneObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
    }
    MeshRenderer* Add(const char* name, Mesh* mesh, std::shared_ptr<Material> material, glm::vec3 position) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(position);
        o->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* r = o->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(std::move(material));
        return r;
    }
    // Returns a reference to the render system's own counters, so check them before drawing the
    // next frame.
    const RenderStats& Frame() {
        engine.Step(1.0 / 60);
        return RenderSystem::Get().stats();
    }
};

std::shared_ptr<Material> MakeMaterial(Color c, bool transparent = false) {
    auto m = std::make_shared<Material>();
    m->color = c;
    m->transparent = transparent;
    return m;
}
}  // namespace

TEST(Batching, CopiesThatShareMeshAndMaterialStateDrawInOneCall) {
    World s;
    // Colour travels with each copy, so materials that differ only in colour share calls; a texture does not.
    auto red = MakeMaterial(Color(1, 0, 0)), blue = MakeMaterial(Color(0, 0, 1)),
         striped = MakeMaterial(Color::White());
    striped->mainTexture = Texture::CreatePattern(TexturePattern::Stripes, 4, 4, Color::White(), Color::Black());
    Mesh* cube = Mesh::Builtin(PrimitiveType::Cube);
    Mesh* sphere = Mesh::Builtin(PrimitiveType::Sphere);
    // Of the 270 copies in all, 210 are plain cubes: 100 red, 100 blue and the 10 tinted ones
    // below. The 50 spheres and 10 striped cubes make up the other two groups.
    for (int i = 0; i < 100; ++i) {
        s.Add("red cube", cube, red, {float(i % 10) - 5, float(i / 10) - 5, 30});
        s.Add("blue cube", cube, blue, {float(i % 10) - 5, float(i / 10) - 5, 40});
    }
    for (int i = 0; i < 50; ++i) s.Add("red sphere", sphere, red, {float(i % 10) - 5, 0, 50});
    for (int i = 0; i < 10; ++i) s.Add("striped cube", cube, striped, {float(i % 10) - 5, -3, 45});
    // Own instances with other colours keep batching too.
    for (int i = 0; i < 10; ++i)
        s.Add("tinted", cube, red, {float(i), 3, 35})->material()->color = Color(0, float(i) / 10, 0);

    const RenderStats& batched = s.Frame();
    EXPECT_EQ(batched.meshDrawCalls, 3);  // plain cubes, spheres, striped cubes
    EXPECT_EQ(batched.instances, 270);
    for (const auto& call : s.device->calls) EXPECT_FALSE(call.perObject);

    RenderSystem::Get().batching = false;
    const RenderStats& single = s.Frame();
    EXPECT_EQ(single.meshDrawCalls, 270);
    EXPECT_EQ(single.instances, 270);

    // The tinted copies carry their own colours; the others the shared one.
    RenderSystem::Get().batching = true;
    s.Frame();
    // Counts copies with no red and a visible green. The tints run from green 0 to 0.9 in steps of
    // 0.1, and the first is black, so nine of ten count.
    int green = 0;
    for (const auto& call : s.device->calls)
        for (const DrawInstance& i : call.instances) green += i.color.r == 0 && i.color.g > 0.05f;
    EXPECT_EQ(green, 9);
}

TEST(Batching, OpaqueFrontToBackTransparentBackToFront) {
    World s;
    auto solid = MakeMaterial(Color::White());
    auto glassA = MakeMaterial(Color(1, 1, 1, 0.5f), true), glassB = MakeMaterial(Color(1, 0, 0, 0.5f), true);
    glassB->doubleSided = true;  // another state: its own call
    Mesh* cube = Mesh::Builtin(PrimitiveType::Cube);
    // Added out of order, so a list left unsorted would fail the checks below.
    for (float z : {30.0f, 10.0f, 20.0f}) s.Add("solid", cube, solid, {0, 0, z});
    s.Add("glass far", cube, glassA, {0, 0, 25});
    s.Add("glass near", cube, glassA, {0, 0, 5});
    // Lies between the two glassA copies; joining those in one call would draw one of them out of
    // order.
    s.Add("glass middle", cube, glassB, {0, 0, 15});
    s.Frame();
    ASSERT_EQ(s.device->calls.size(), 4u);  // solids; then far A, middle B, near A (B splits the two A's)
    // The camera is at the origin looking along +z, so row2.w, the z of the copy's position, is
    // also its depth.
    const auto& solids = s.device->calls[0].instances;
    ASSERT_EQ(solids.size(), 3u);
    EXPECT_LT(solids[0].row2.w, solids[1].row2.w);
    EXPECT_LT(solids[1].row2.w, solids[2].row2.w);
    EXPECT_EQ(s.device->calls[1].instances[0].row2.w, 25);
    EXPECT_EQ(s.device->calls[2].instances[0].row2.w, 15);
    EXPECT_EQ(s.device->calls[3].instances[0].row2.w, 5);
}

TEST(Batching, LeavesOutWhatTheCameraCannotSee) {
    World s;
    auto m = MakeMaterial(Color::White());
    Mesh* cube = Mesh::Builtin(PrimitiveType::Cube);
    s.Add("seen", cube, m, {0, 0, 10});
    s.Add("behind", cube, m, {0, 0, -10});
    s.Add("far left", cube, m, {-100, 0, 10});
    s.Add("other layer", cube, m, {0, 1, 10})->gameObject().SetLayer(5);
    s.Add("disabled", cube, m, {0, 2, 10})->SetEnabled(false);
    s.Add("hidden", cube, m, {0, 3, 10})->gameObject().SetActive(false);
    s.camera->cullingMask = ~(1u << 5);
    const RenderStats& stats = s.Frame();
    EXPECT_EQ(stats.instances, 1);
    // The two outside the view, behind and far left, count as culled; those left out by layer,
    // disabled or hidden aren't counted.
    EXPECT_EQ(stats.culled, 2);
    s.camera->cullingMask = 0xFFFFFFFFu;
    EXPECT_EQ(s.Frame().instances, 2);
}

TEST(Batching, CamerasDrawInDepthOrderEachWithItsOwnView) {
    World s;
    // The main camera gets the higher depth and so draws last, although it was created first.
    s.camera->depth = 1;
    SceneObject* second = SceneObject::Create("Overlay Camera");
    auto* overlayCamera = second->AddComponent<Camera>();
    overlayCamera->depth = -1;
    overlayCamera->clearFlags = CameraClearFlags::Depth;
    second->transform().SetPosition({0, 10, 0});
    s.Frame();
    ASSERT_EQ(s.device->cameras.size(), 2u);
    EXPECT_EQ(s.device->cameras[0].clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(s.device->cameras[0].position, glm::vec3(0, 10, 0));
    EXPECT_EQ(s.device->cameras[1].clearFlags, CameraClearFlags::Skybox);
    EXPECT_EQ(Camera::main(), s.camera);
}

// A layer faded out to nothing (a full-screen fade when it has cleared) must not reach the device: a software
// rasterizer would shade every pixel under it. What still shows, even only by its outline, is drawn.
TEST(Batching, InterfaceTrianglesThatShowNothingAreLeftOut) {
    World s;
    SceneObject* root = SceneObject::Create("Canvas");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    auto element = [&](const char* name) {
        SceneObject* o = SceneObject::Create(name, &root->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta({300, 120});
        return o;
    };
    Image* fade = element("Fade")->AddComponent<Image>();
    auto* label = element("Label")->AddComponent<Text>();
    label->text = "HI";
    label->fontSize = 60;
    label->color = Color(1, 1, 1, 0);
    auto* outline = label->gameObject().AddComponent<Outline>();
    outline->effectColor = Color(0, 0, 0, 1);
    // The outline keeps its own alpha, so the text's alpha of 0 doesn't hide it.
    outline->useGraphicAlpha = false;
    // Draws a frame, then adds up the indices of the recorded interface commands, a measure of how
    // many triangles got through.
    auto indicesDrawn = [&] {
        s.Frame();
        size_t n = 0;
        for (const UIDrawList& list : s.device->ui)
            for (const UIDrawCommand& c : list.commands) n += c.indexCount;
        return n;
    };
    fade->SetEnabled(false);
    const size_t labelOnly = indicesDrawn();
    EXPECT_GT(labelOnly, 0u) << "a text with a transparent fill still shows its outline";
    fade->SetEnabled(true);
    fade->color = Color(0, 0, 0, 0);
    EXPECT_EQ(indicesDrawn(), labelOnly);
    fade->color = Color(0, 0, 0, 0.02f);
    // Alpha 0.02 is faint but not nothing: the image comes back as one quad of two triangles, 6
    // indices.
    EXPECT_EQ(indicesDrawn(), labelOnly + 6);
    outline->effectColor = Color(0, 0, 0, 0);
    fade->color = Color(0, 0, 0, 0);
    s.Frame();
    // With text, outline and fade all fully transparent, not even an empty list may reach the
    // device.
    EXPECT_TRUE(s.device->ui.empty());
}

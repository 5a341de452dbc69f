/*
 * Checks the camera's mapping between screen and world, the choice of the main camera, and the
 * brain that drives a real camera from virtual ones. Rig holds an engine, a camera and its brain;
 * tests add virtual cameras with priorities, step time and read the real camera's pose and field
 * of view. The brain follows the highest priority and blends from the pose the camera has when the
 * choice changes. Its results show after a step, so the tests step before they check.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/Screen.h"

using namespace engine;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

Camera* MakeCamera(glm::vec3 position, glm::vec3 euler) {
    SceneObject* o = SceneObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPositionAndRotation(position, EulerToQuat(euler));
    return o->AddComponent<Camera>();
}
}  // namespace

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    Engine engine;
    Screen::SetSize(720, 1280);
    Camera* cam = MakeCamera({0, 5, -10}, {20, 0, 0});
    EXPECT_NEAR(cam->aspect(), 0.5625f, 1e-6);
    // The point straight ahead lands in the middle of the screen at its distance.
    const glm::vec3 ahead = cam->transform().position() + cam->transform().forward() * 12.0f;
    ExpectNear(cam->WorldToScreenPoint(ahead), {360, 640, 12});
    for (const glm::vec3 p : {glm::vec3(2, 1, 4), glm::vec3(-3, 0, 20), glm::vec3(0.5f, 7, 1)}) {
        const glm::vec3 screen = cam->WorldToScreenPoint(p);
        ExpectNear(cam->ScreenToWorldPoint(screen), p);
        const Ray ray = cam->ScreenPointToRay(glm::vec2(screen));
        // The point of the ray nearest to p; it equals p only if the ray runs through it, given a
        // direction of length 1.
        const glm::vec3 onRay = ray.origin + ray.direction * glm::dot(p - ray.origin, ray.direction);
        ExpectNear(onRay, p);
    }
    // The top edge of the screen is half the vertical field of view above the view axis.
    const Ray top = cam->ScreenPointToRay({360, 1280});
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(top.direction, cam->transform().forward()))), 30.0f, 1e-3);
    // A viewport on the top half halves the height the camera draws to.
    cam->rect = Rect(0, 0.5f, 1, 0.5f);
    EXPECT_EQ(cam->pixelRect(), Rect(0, 640, 720, 640));
    EXPECT_NEAR(cam->aspect(), 720.0f / 640.0f, 1e-6);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    SceneObject::Create("Other")->AddComponent<Camera>();
    Camera* main = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::main(), main);
    // Disabled, it drops out of both lookups; the untagged camera remains in the list but doesn't
    // become the main one.
    main->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

namespace {
struct Rig {
    // Declaration order matters: the camera needs the engine to exist, and the brain needs the
    // camera.
    Engine engine;
    Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    CameraBrain* brain = camera->gameObject().AddComponent<CameraBrain>();
    VirtualCamera* Add(const char* name, glm::vec3 position, int priority) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().SetPosition(position);
        auto* v = o->AddComponent<VirtualCamera>();
        v->priority = priority;
        // Differs from the camera's own 60 degrees, so a test can tell that the lens was taken
        // over.
        v->lens.fieldOfView = 40;
        return v;
    }
    glm::vec3 position() { return camera->transform().position(); }
};
}  // namespace

TEST(CameraBrain, BlendsEasedToTheHighestPriorityThenCuts) {
    Rig r;
    r.brain->defaultBlend = {BlendStyle::EaseInOut, 1.0f};
    VirtualCamera* start = r.Add("start", {0, 10, 0}, 10);
    r.engine.Step(0.1);
    ExpectNear(r.position(), {0, 10, 0});  // the first live camera is taken at once
    EXPECT_FLOAT_EQ(r.camera->fieldOfView, 40);

    VirtualCamera* game = r.Add("game", {10, 10, 0}, 20);
    game->lens.fieldOfView = 60;
    r.engine.StepFrames(5, 0.1);  // half way in time: the eased curve is at one half too
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), game);
    EXPECT_TRUE(r.brain->IsBlending());
    ExpectNear(r.position(), {5, 10, 0});
    EXPECT_NEAR(r.camera->fieldOfView, 50, 1e-3);
    r.engine.Step(0.1);  // 0.6 s: eased past linear
    // A linear blend would be at x = 6 here.
    EXPECT_GT(r.position().x, 6.0f);
    r.engine.StepFrames(4, 0.1);
    EXPECT_FALSE(r.brain->IsBlending());
    ExpectNear(r.position(), {10, 10, 0});

    // A tie goes to the most recently enabled; a cut blend jumps.
    r.brain->defaultBlend.style = BlendStyle::Cut;
    start->priority = 20;
    // Both now have priority 20; switching it off and on makes it the one enabled last.
    start->gameObject().SetActive(false);
    start->gameObject().SetActive(true);
    r.engine.Step(0.1);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), start);
    ExpectNear(r.position(), {0, 10, 0});
    // At half time, easing in gives 0.5 squared, and easing out is its mirror, 1 - 0.25.
    EXPECT_FLOAT_EQ(CameraBrain::Ease(BlendStyle::EaseIn, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(CameraBrain::Ease(BlendStyle::EaseOut, 0.5f), 0.75f);
}

TEST(CameraBrain, AnInterruptedBlendContinuesFromWhereTheCameraIs) {
    Rig r;
    r.brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    VirtualCamera* a = r.Add("a", {0, 0, 0}, 10);
    r.engine.Step(0.1);
    VirtualCamera* b = r.Add("b", {10, 0, 0}, 20);
    r.engine.StepFrames(5, 0.1);
    ExpectNear(r.position(), {5, 0, 0});
    b->gameObject().SetActive(false);  // back to a, from the middle
    r.engine.Step(0.1);
    EXPECT_EQ(r.brain->ActiveVirtualCamera(), a);
    // The new blend starts at x = 5, not at b's 10: a tenth of the way back to 0 leaves 4.5.
    ExpectNear(r.position(), {4.5f, 0, 0});
    // b goes away in the middle of the blend that left it; the blend must finish without it.
    SceneObject::Destroy(&b->gameObject());
    r.engine.StepFrames(9, 0.1);
    ExpectNear(r.position(), {0, 0, 0});
}

TEST(VirtualCamera, FollowsWithDampingAndLooksAtItsTarget) {
    Rig r;
    SceneObject* runner = SceneObject::Create("runner");
    VirtualCamera* v = r.Add("follow", {0, 0, 0}, 10);
    v->follow = &runner->transform();
    v->lookAt = &runner->transform();
    v->followOffset = {0, 4, -6};
    v->damping = {0, 0.5f, 0.5f};
    v->lookAtDamping = 0;
    r.engine.Step(1.0 / 60);
    ExpectNear(r.position(), {0, 4, -6});  // live at once: no damping on the first frame
    const glm::vec3 forward = r.camera->transform().forward();
    ExpectNear(forward, glm::normalize(glm::vec3(0, -4, 6)));

    // The camera's goal jumps to (3, 4, 4), so on z it has 10 units to make up from -6.
    runner->transform().SetPosition({3, 0, 10});
    r.engine.Step(1.0 / 60);
    EXPECT_NEAR(r.position().x, 3, 1e-4);  // no damping on x
    EXPECT_GT(r.position().z, -6.0f);
    EXPECT_LT(r.position().z, 4.0f);  // lags behind on z
    // Two seconds, enough for the damping of 0.5 to close the gap to within 0.001.
    r.engine.StepFrames(120, 1.0 / 60);
    ExpectNear(r.position(), {3, 4, 4}, 1e-3f);
}

TEST(VirtualCamera, NoiseShakesOnlyWhileItsAmplitudeGainIsUp) {
    Rig r;
    VirtualCamera* v = r.Add("shaky", {0, 0, 0}, 10);
    // The amplitude alone moves nothing: it is scaled by the gain, which starts at 0.
    v->noise.positionAmplitude = {0.5f, 0.5f, 0};
    v->noise.frequency = 5;
    r.engine.StepFrames(10, 1.0 / 60);
    ExpectNear(r.position(), {0, 0, 0}, 1e-6f);  // gain 0: still
    v->Noise()->amplitudeGain = 2;
    float largest = 0;
    bool moved = false;
    glm::vec3 last = r.position();
    for (int i = 0; i < 60; ++i) {
        r.engine.Step(1.0 / 60);
        largest = std::max(largest, glm::length(r.position()));
        moved = moved || glm::distance(last, r.position()) > 1e-4f;
        last = r.position();
    }
    EXPECT_TRUE(moved);
    // Each of the two axes can reach 0.5 * 2 = 1, so the offset is at most sqrt(2), with both at
    // their peak.
    EXPECT_LE(largest, 0.5f * 2 * std::sqrt(2.0f));
    v->Noise()->amplitudeGain = 0;
    // The shake is an offset and not a drift, so at gain 0 the camera is back in its place within
    // one frame.
    r.engine.Step(1.0 / 60);
    ExpectNear(r.position(), {0, 0, 0}, 1e-6f);
}

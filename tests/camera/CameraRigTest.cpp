/*
 * Checks how camera components choose, move and turn views, by building small scenes in code and
 * stepping an engine by hand. The local fixture builds a manager over several virtual cameras and
 * records the engine's event stream, so a test can compare which views are active with the
 * switches that were reported. The follow and label tests need no fixture: they place objects at
 * chosen positions, step single frames of 1/60 s and compare the transforms. In each test the
 * engine is created before the scene objects.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "camera/CameraManager.h"
#include "camera/LookAtCamera.h"
#include "camera/VirtualCameraHolder.h"
#include "camera/VirtualCameraManager.h"
#include "platform/core/Engine.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/VirtualCamera.h"

using CameraType = VirtualCameraManager::CameraType;

namespace {
struct Rig {
    engine::Engine engine;
    std::vector<std::string> events;
    VirtualCameraManager* manager = nullptr;
    std::vector<engine::SceneObject*> views;

    // One virtual camera per type given, under one manager; only the first starts active.
    explicit Rig(std::vector<CameraType> types) {
        // The stream writes into the member vector from here on, so the capture has to end before
        // that vector is destroyed.
        engine::EventStream::CaptureTo(&events);
        auto* root = engine::SceneObject::Create("Virtual Cameras");
        // Component hooks wait while an object is inactive. Keeping the root inactive until its
        // views and holders exist lets the manager find the complete set when it wakes.
        root->SetActive(false);
        for (size_t i = 0; i < types.size(); ++i) {
            auto* view = engine::SceneObject::Create("View " + std::to_string(i), &root->transform());
            view->AddComponent<VirtualCameraHolder>()->cameraType = types[i];
            view->AddComponent<engine::VirtualCamera>();
            view->SetActive(i == 0);
            views.push_back(view);
        }
        manager = root->AddComponent<VirtualCameraManager>();
        root->SetActive(true);
    }
    // Ends the capture while events still exists; a later event would otherwise be written through
    // a dangling pointer.
    ~Rig() { engine::EventStream::CaptureTo(nullptr); }
    std::vector<bool> Active() const {
        std::vector<bool> out;
        for (auto* v : views) out.push_back(v->activeSelf());
        return out;
    }
};
}  // namespace

TEST(VirtualCameraManager, LeavesOnlyTheViewsOfTheChosenTypeActive) {
    Rig rig({CameraType::Start, CameraType::Game, CameraType::MidGame, CameraType::MidGame, CameraType::EndGame});
    ASSERT_EQ(VirtualCameraManager::Instance.get(), rig.manager);
    EXPECT_EQ(rig.manager->virtualCameraHolders.size(), 5u) << "inactive holders are found too";

    rig.manager->ChangeType(CameraType::MidGame);
    EXPECT_EQ(rig.Active(), (std::vector<bool>{false, false, true, true, false}));
    EXPECT_EQ(rig.manager->currentType, CameraType::MidGame);

    rig.manager->ChangeType("EndGame");
    EXPECT_EQ(rig.Active(), (std::vector<bool>{false, false, false, false, true}));
    rig.manager->ChangeType("Sideways");
    EXPECT_EQ(rig.manager->currentType, CameraType::EndGame) << "an unknown name changes nothing";
    EXPECT_EQ(rig.Active(), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(engine::CameraBrain::FindLive(), rig.views[4]->GetComponent<engine::VirtualCamera>());

    rig.manager->ChangeType(CameraType::EndGame);  // the same view again is no switch
    rig.manager->ChangeType(CameraType::Game);
    // Three switches are reported: MidGame, EndGame and Game. The starting view, the unknown name
    // and the repeated EndGame add nothing.
    ASSERT_EQ(rig.events.size(), 3u);
    EXPECT_NE(rig.events[0].find(R"("event":"camera","view":"MidGame")"), std::string::npos) << rig.events[0];
    EXPECT_NE(rig.events[1].find(R"("view":"EndGame")"), std::string::npos);
    EXPECT_NE(rig.events[2].find(R"("view":"Game")"), std::string::npos);
}

TEST(CameraManager, FollowsTheViewsOffsetWithinItsLimitsAndSnapsWhenFast) {
    engine::Engine engine;
    auto* target = engine::SceneObject::Create("Target");
    target->transform().SetPosition({10, 0, 5});
    auto* camera = engine::SceneObject::Create("Follow Camera")->AddComponent<CameraManager>();
    CameraManager::CameraValues start;
    start.offset = {0, 5, -8};
    start.speed = 120;  // x 1/60 s = 2: a full step each frame
    start.limitX = true;
    start.xLimit = {-3, 3};
    // Copied after the limits were set, so update starts with the same offset and limits and then
    // differs only in the fields changed below.
    CameraManager::CameraValues update = start;
    update.cameraViewType = CameraManager::CameraViewTypes::UpdateCamera;
    update.limitX = false;
    update.speed = 30;  // half the way each frame
    camera->cameraValues = {start, update};
    camera->target = &target->transform();

    // The wanted position is target plus offset: (10, 0, 5) + (0, 5, -8) = (10, 5, -3). The x
    // limit then holds 10 down to 3.
    engine.StepFrames(1);
    EXPECT_EQ(camera->transform().position(), glm::vec3(3, 5, -3)) << "snapped, x held by its limit";
    camera->ChangeCamera(CameraManager::CameraViewTypes::UpdateCamera);
    engine.StepFrames(1);
    // With no x limit the goal is 10 again, and a step of 30 x 1/60 = 0.5 covers half the distance
    // from 3: 3 + 0.5 x 7 = 6.5.
    EXPECT_NEAR(camera->transform().position().x, 6.5f, 1e-4f);
    EXPECT_EQ(camera->GetCameraValue(CameraManager::CameraViewTypes::UpdateCamera)->speed, 30);
}

TEST(LookAtCamera, WithoutItsYComponentALabelStaysUpright) {
    engine::Engine engine;
    auto* main = engine::SceneObject::Create("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<engine::Camera>();
    main->transform().SetPosition({0, 10, -10});
    auto* label = engine::SceneObject::Create("Label")->AddComponent<LookAtCamera>();
    label->transform().SetPosition({3, 0, 0});
    engine.StepFrames(1);
    // From the camera to the label is (3, -10, 10), about 14.46 long, so a forward along it has y
    // near -0.69.
    EXPECT_LT(label->transform().forward().y, -0.5f) << "with every component it tips toward the camera";
    label->y = false;
    engine.StepFrames(1);
    const glm::vec3 facing = label->transform().forward();
    EXPECT_NEAR(facing.y, 0, 1e-5f);
    EXPECT_NEAR(label->transform().up().y, 1, 1e-5f);
    // With y dropped, (3, 0, 10) remains, which still points away from the camera along z.
    EXPECT_GT(facing.z, 0) << "it faces away from the camera so its text reads from there";
}

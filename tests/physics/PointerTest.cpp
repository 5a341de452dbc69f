/*
 * Plays one scripted press through the input and event systems and counts which object gets the
 * pointer-down callback. The camera looks along +z from z = -10 at a box on the origin, while a
 * second box stands 30 units to the side. Each box has its own counter, so a press sent to the
 * wrong object shows as well as a lost one.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEvents.h"

using namespace engine;

namespace {

struct Tapped : Component, IPointerDownHandler {
    int downs = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
};

// A finger that no interface element takes reaches the collider under it.
TEST(PointerOnColliders, APressReachesTheColliderUnderThePointer) {
    Engine engine;
    auto& input = engine.System<InputSystem>().AddSource<ScriptedInput>();
    engine.System<EventSystem>();
    SceneObject* cam = SceneObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    cam->transform().SetPosition({0, 0, -10});
    SceneObject* box = SceneObject::Create("Box");
    box->AddComponent<BoxCollider>();
    auto* tapped = box->AddComponent<Tapped>();
    SceneObject* elsewhere = SceneObject::Create("Elsewhere");
    elsewhere->transform().SetPosition({30, 0, 0});
    elsewhere->AddComponent<BoxCollider>();
    auto* missed = elsewhere->AddComponent<Tapped>();

    input.Press(2, {360, 640}).Release(3, {360, 640});
    // Four frames let both the press and the release play; the release must not add to the count.
    engine.StepFrames(4);
    EXPECT_EQ(tapped->downs, 1);
    EXPECT_EQ(missed->downs, 0);
}

}  // namespace

#pragma once
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Screen.h"
#include "runner/SlideMovement.h"
#include "util/DeltaScript.h"

namespace runner_test {

// A runner on a 720 x 1280 screen, where one pixel of drag is 0.01 units of drag delta, steered by a
// scripted finger.
class RunnerRig {
public:
    engine::Engine engine;
    engine::ScriptedInput& finger;
    SlideMovement* movement = nullptr;

    RunnerRig() : finger(engine.System<engine::InputSystem>().AddSource<engine::ScriptedInput>()) {
        engine::Screen::SetSize(720, 1280);
        DeltaScript::scr = nullptr;
        engine::SceneObject::Create("Drag Input")->AddComponent<DeltaScript>();
        runner = engine::SceneObject::Create("Runner");
        movement = runner->AddComponent<SlideMovement>();
        movement->sensitivity = 1;
        movement->sideLimits = {-2, 2};
    }

    engine::SceneObject* runner = nullptr;
    glm::vec3 Position() const { return runner->transform().position(); }
    int64_t Now() const { return engine::Time::frameCount(); }
    void Frames(int n, double dt = 1.0 / 60) { engine.StepFrames(n, dt); }
};

}  // namespace runner_test

#pragma once

namespace engine {

// A piece of the engine that takes part in the frame loop (physics, rendering, tweens, animation...).
// The engine calls the phases in the order of the frame; subsystems run in the order they were added.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void OnInput() {}
    virtual void OnFixedStepBegin() {}  // before the OnFixedUpdates of a fixed step
    virtual void OnFixedStep() {}       // after every OnFixedUpdate of the step
    virtual void OnPointer() {}
    virtual void OnAnimate() {}  // after routines, before OnLateUpdate
    virtual void OnRender() {}
    virtual void OnEndFrame() {}        // after destroys
    virtual void OnSceneUnloading() {}  // before the objects of non-persistent scenes are destroyed
};

}  // namespace engine

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/IGateInfo.h"

namespace engine {
class SceneObject;
}

// Shows the icon that matches the sign of the gate's value (for example an up arrow for a gain, a cross
// for a loss), so that a gate reads as good or bad without its colour.
class GateSignIcon : public engine::Component, public IGateInfo {
public:
    engine::Ref<engine::SceneObject> positiveIcon;
    engine::Ref<engine::SceneObject> negativeIcon;
    engine::Ref<engine::SceneObject> neutralIcon;

    void OnCreate() override;
    void OnDestroy() override;
    void Refresh(Gate& gate) override;

private:
    engine::Ref<Gate> gate_;
};

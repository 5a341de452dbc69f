#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Rigidbody;
}

// Turns a falling body little by little until its forward axis points straight down.
class MakeRigidbodyLookDown : public engine::Component {
public:
    float torque = 0.5f;
    engine::Ref<engine::Rigidbody> rb;

    void OnStart() override;
    void OnUpdate() override;
};

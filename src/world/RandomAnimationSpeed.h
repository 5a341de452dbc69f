#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Animation;
}

// Gives every clip of the animation on its object its own random speed, so copies do not move in step.
class RandomAnimationSpeed : public engine::Component {
public:
    float minSpeed = 1;
    float maxSpeed = 1;
    engine::Ref<engine::Animation> anim;

    void OnStart() override;
};

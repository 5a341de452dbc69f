#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Spins its object about its own axes, endlessly or through a given angle.
class ObjectRotator : public engine::Component {
public:
    bool runOnEnable = false;
    glm::vec3 axis{0, 1, 0};
    float speed = 0;  // degrees per second
    bool rotate = false;
    bool useAngle = false;
    float angleLimit = 0;
    float totalAngle = 0;

    void Run();
    void Run(float angle);
    void Stop();

    void OnStart() override;
    void OnUpdate() override;
};

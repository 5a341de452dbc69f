#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Turns its object to a random pose between two sets of Euler angles (one factor for all three axes).
class RandomRotation : public engine::Component {
public:
    glm::vec3 minRotation{0};
    glm::vec3 maxRotation{0};

    void OnStart() override;
};

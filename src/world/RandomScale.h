#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Scales its object to a random size between two scales (one factor for all three axes).
class RandomScale : public engine::Component {
public:
    glm::vec3 minScale{1};
    glm::vec3 maxScale{1};

    void OnStart() override;
};

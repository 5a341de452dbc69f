#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

// Authoring helper: re-centres its object on its renderer's bounds.
class FixCenter : public engine::Component {
public:
    glm::vec3 centerPos{0};

    void Fix();           // the bounds' centre on the parent's position
    void CenterTop();     // the top of the bounds at centerPos
    void CenterBottom();  // the bottom of the bounds at centerPos

private:
    // Resets the local position and measures; false (logged) without a renderer.
    bool Measure(glm::vec3& parentPosition, glm::vec3& center, float& height);
};

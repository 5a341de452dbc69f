#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"

class HitReaction;

// Slides an obstacle from side to side across the road while the run is played, pausing while it hops
// from a hit.
class ObjectMovement : public engine::Component {
public:
    bool move = true;
    float distance = 0;
    float moveSpeed = 0;

    void OnCreate() override;
    void OnUpdate() override;

private:
    HitReaction* hitReaction = nullptr;
    glm::vec3 leftTarget{0};
    glm::vec3 rightTarget{0};
    float t = 0;
    bool increase = false;
};

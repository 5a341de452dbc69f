#pragma once
#include <glm/vec3.hpp>

// Something a thrown prop or a projectile can hit.
class IHitable {
public:
    virtual ~IHitable() = default;
    virtual void OnHit(float damage) = 0;
    virtual void OnHit(float damage, const glm::vec3& hitPosition) = 0;
};

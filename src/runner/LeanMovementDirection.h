#pragma once
#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class SlideMovement;

// Leans the character's visual into the runner's moving direction: pitch with the forward share, roll
// with the sideways share, easing back to the start pose when the runner stands still.
class LeanMovementDirection : public engine::Component {
public:
    // Tuning values.
    float leanSpeed = 0;     // interpolation rate per second
    glm::vec2 leanAngle{0};  // degrees: x about the x axis per unit forward, y about the z axis per unit sideways
    bool inverse = false;

    ::SlideMovement* SlideMovement() const { return slideMovement.get(); }
    void SetSlideMovement(::SlideMovement* movement) { slideMovement = movement; }

    void OnStart() override;
    void OnUpdate() override;

private:
    friend struct LeanMovementDirectionFields;
    engine::Ref<::SlideMovement> slideMovement;
    engine::Transform* tr = nullptr;
    glm::vec3 movingDirection{0};
    glm::vec3 startRotation{0};
    glm::vec3 additionalRotation{0};
    glm::vec3 newRotation{0};
};

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace engine {

class SplinePath;

// Moves its object along a path at a speed in world units per second, from `distance`, and tells when
// it reaches the end. It stands at its place on the path from its first frame.
class SplineFollower : public Component {
public:
    Ref<SplinePath> spline;
    float followSpeed = 1;
    bool follow = false;
    bool applyRotation = true;  // face along the path
    float distance = 0;         // travelled so far
    Event<> onEndReached;

    void Follow(float speed);
    void Stop() { follow = false; }

    void OnStart() override;
    void OnUpdate() override;

private:
    void Place();
};

}  // namespace engine

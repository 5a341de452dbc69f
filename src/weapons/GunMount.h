#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}

// Hangs a set of gun models from a hand of the runner when the level comes up, keeping their local
// placement, so that the weapon content stays apart from the runner's.
class GunMount : public engine::Component {
public:
    engine::Ref<engine::Transform> holder;

    void OnCreate() override;
};

#pragma once
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Rigidbody;
}
class DisappearAfter;

// One plank of a plank set; its pieces fly apart when it breaks.
class Plank : public engine::Component {
public:
    std::vector<engine::Rigidbody*> rbs;
    std::vector<DisappearAfter*> disappearAfters;

    void OnStart() override;
    void Break();

private:
    void FindBodies();
    bool found_ = false;
};

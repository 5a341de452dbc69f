#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Transform;
}
class ICollectable;

// Collects the collectables of its object once the runner has run past it.
class CollectWithPlayerZ : public engine::Component {
public:
    float interval = 0;  // seconds between checks
    std::vector<ICollectable*> collectables;
    engine::Ref<engine::Transform> tr;
    engine::Ref<engine::Transform> target;  // the runner

    void OnCreate() override;

private:
    engine::Routine WatchRunner();
};

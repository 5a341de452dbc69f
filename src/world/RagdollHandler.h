#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

// Switches a set of bodies between animated (kinematic) and falling apart (physical).
class RagdollHandler : public engine::Component {
public:
    bool disableOnStart = false;
    bool getChilds = false;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    bool initialized = false;

    // Runs once: collects the bodies of the hierarchy with getChilds, and switches physics off with disableOnStart.
    void Init();
    // Bodies become physical with `enable` and kinematic without it; an animator on this object runs exactly
    // while physics is off. With activateIfDeactive, hidden parts are shown.
    void Enable(bool enable, bool activateIfDeactive);

    void OnStart() override;
};

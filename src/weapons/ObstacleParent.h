#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PlankManager;

// Base of the gates that a row of planks can cover. While the planks stand, the gate is blocked.
class ObstacleParent : public engine::Component {
public:
    bool obstacle = false;
    int obstacleHealth = 1;
    engine::Ref<PlankManager> plankManager;

    // Shows the plank set exactly when `obstacle` is set and gives it `obstacleHealth` hits. Templates are
    // not baked by an editor here, so this runs when the object is created.
    virtual void Validate();
    void OnCreate() override { Validate(); }
    void OnStart() override { FindPlankManager(); }

    bool Blocked() const;

protected:
    void FindPlankManager();
};

#pragma once
#include "platform/core/Component.h"

// The kind of object that fills the end-game field; touching one ends the run.
class EndGameObject : public engine::Component {
public:
    virtual void Init(int value) = 0;
};

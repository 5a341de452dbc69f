#pragma once
#include "platform/core/Component.h"

// Moves its object under the level's Junks container when it starts.
class JunkOnStart : public engine::Component {
public:
    void OnStart() override;
};

#pragma once
#include "platform/core/Component.h"

namespace BaseAssets {

// Hides its object unless the game runs in developer mode (BA::developerMode): the way into the developer panel.
class DeveloperOnly : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace BaseAssets

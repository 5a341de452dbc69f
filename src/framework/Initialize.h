#pragma once
#include "platform/core/Component.h"

namespace BaseAssets {

// Makes the loading scene's object the persistent root that carries BA.
class Initialize : public engine::Component {
public:
    void OnCreate() override { Init(); }
    void Init();
};

}  // namespace BaseAssets

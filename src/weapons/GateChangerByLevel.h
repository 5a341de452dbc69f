#pragma once
#include "platform/core/Component.h"

// Keeps the one child that matches the saved gate level; child i is the set-up for gate level i.
class GateChangerByLevel : public engine::Component {
public:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLevel();
};

#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "weapons/IGateInfo.h"

namespace engine {
class Text;
}

// A label of a gate: its kind, its value or its step, with a "+" in front of positive numbers.
class GateText : public engine::Component, public IGateInfo {
public:
    enum class InfoType : int32_t { Header = 0, Value = 1, Addition = 2 };

    InfoType infoType = InfoType::Value;
    engine::Ref<engine::Text> textMesh;
    bool initialized = false;

    void OnStart() override;
    void OnDestroy() override;
    void Refresh(Gate& gate) override;

private:
    void Init();
    engine::Ref<Gate> gate_;
};

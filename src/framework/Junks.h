#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace BaseAssets {

// The level scene's container for loose objects (money drops, broken pieces, spent casings).
class Junks : public engine::Component {
public:
    static inline engine::Ref<Junks> Instance;
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
};

}  // namespace BaseAssets

#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace BaseAssets {

// The level scene's container for loose objects (money drops, broken pieces, spent casings).
class Junks : public engine::Component {
public:
    static inline engine::Ref<Junks> Instance;
    // Room for what a level's play leaves behind, so a break in the middle of a run need not grow the list.
    static constexpr int kRoom = 512;
    void OnCreate() override {
        Instance = this;
        transform().ReserveChildren(kRoom);
    }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
};

}  // namespace BaseAssets

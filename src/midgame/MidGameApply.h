#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class SceneObject;
}

// The button that ends a manual placement phase.
class MidGameApply : public engine::Component {
public:
    static inline engine::Ref<MidGameApply> Instance;

    engine::Ref<engine::SceneObject> button;  // its press calls Apply

    void Show();
    void Hide();
    void Apply();

    void OnCreate() override;
    void OnDestroy() override;
};

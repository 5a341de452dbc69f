#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {
class SceneObject;
}

// Introduces the double gun on the fifth level (level index 4): the pop-up shows at once and its decline
// button 1.5 s later.
class DoublegunPopUpParentPanel : public engine::Component {
public:
    static constexpr int kLevelIndex = 4;
    static constexpr float kNoButtonDelay = 1.5f;
    engine::Ref<engine::SceneObject> noButtonGO;
    engine::Ref<engine::SceneObject> doublegunPopUpBgPanel;

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine Introduce();
};

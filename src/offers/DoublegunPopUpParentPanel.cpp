#include "offers/DoublegunPopUpParentPanel.h"

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(DoublegunPopUpParentPanel, "DoublegunPopUpParentPanel") {
    t.Field("noButtonGO", &DoublegunPopUpParentPanel::noButtonGO)
        .Field("doublegunPopUpBgPanel", &DoublegunPopUpParentPanel::doublegunPopUpBgPanel);
}

namespace {
void Show(const engine::Ref<engine::SceneObject>& object) {
    if (engine::SceneObject* o = object.get()) o->SetActive(true);
}
}  // namespace

void DoublegunPopUpParentPanel::OnCreate() {
    if (BaseAssets::BA::Level() != kLevelIndex) return;
    Show(doublegunPopUpBgPanel);
    engine::EventStream::Emit("offer", {{"name", "DoublegunIntroduction"}});
}

void DoublegunPopUpParentPanel::OnStart() { StartRoutine(Introduce()); }

engine::Routine DoublegunPopUpParentPanel::Introduce() {
    if (BaseAssets::BA::Level() != kLevelIndex) co_return;
    Show(doublegunPopUpBgPanel);
    co_await engine::Wait(kNoButtonDelay);
    Show(noButtonGO);
}

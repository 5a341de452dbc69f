#include "midgame/MidGameApply.h"

#include "midgame/MidGame.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

ENGINE_COMPONENT(MidGameApply, "MidGameApply") {
    t.Field("button", &MidGameApply::button)
        .Method("Show", &MidGameApply::Show)
        .Method("Hide", &MidGameApply::Hide)
        .Method("Apply", &MidGameApply::Apply);
}

void MidGameApply::OnCreate() { Instance = this; }

void MidGameApply::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void MidGameApply::Show() {
    if (button) button->SetActive(true);
}

void MidGameApply::Hide() {
    if (button) button->SetActive(false);
}

void MidGameApply::Apply() {
    Hide();
    if (MidGame::Instance) MidGame::Instance->FinishMidGame();
}

/*
 * Listens to the parent gate's CheckChanges from OnCreate to OnDestroy and switches three optional
 * icons by the sign of the value.
 */
#include "weapons/GateSignIcon.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "weapons/Gate.h"

ENGINE_COMPONENT(GateSignIcon, "GateSignIcon") {
    t.Field("positiveIcon", &GateSignIcon::positiveIcon)
        .Field("negativeIcon", &GateSignIcon::negativeIcon)
        .Field("neutralIcon", &GateSignIcon::neutralIcon);
}

void GateSignIcon::OnCreate() {
    gate_ = GetComponentInParent<Gate>(true);
    if (gate_) gate_->CheckChanges.Add(this, &GateSignIcon::Refresh);
}

void GateSignIcon::OnDestroy() {
    if (gate_) gate_->CheckChanges.Remove(this, &GateSignIcon::Refresh);
}

void GateSignIcon::Refresh(Gate& gate) {
    const float v = gate.Value();
    // The three tests exclude each other: 0.1 already shows the positive icon, and only exactly 0
    // the neutral one.
    if (positiveIcon) positiveIcon->SetActive(v > 0);
    if (negativeIcon) negativeIcon->SetActive(v < 0);
    if (neutralIcon) neutralIcon->SetActive(v == 0);
}

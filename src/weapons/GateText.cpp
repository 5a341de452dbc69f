/*
 * Writes one piece of a gate's information into the text on the same object. OnStart subscribes
 * Refresh to the parent gate's CheckChanges, and OnDestroy ends that.
 */
#include "weapons/GateText.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"
#include "weapons/Gate.h"

ENGINE_ENUM(GateText::InfoType, {{"Header", GateText::InfoType::Header},
                                 {"Value", GateText::InfoType::Value},
                                 {"Addition", GateText::InfoType::Addition}});

ENGINE_COMPONENT(GateText, "GateText") { t.Field("infoType", &GateText::infoType); }

namespace {

// Only values above 0 get the "+" here; 0 and negative numbers are left as the formatter returns
// them.
std::string Signed(float v) { return (v > 0 ? "+" : "") + Utils::LimitedFloatWithDot(v, 1, true); }

}  // namespace

void GateText::Init() {
    if (initialized) return;
    initialized = true;
    textMesh = GetComponent<engine::Text>();
}

void GateText::OnStart() {
    Init();
    gate_ = GetComponentInParent<Gate>(true);
    if (gate_) gate_->CheckChanges.Add(this, &GateText::Refresh);
}

void GateText::OnDestroy() {
    if (gate_) gate_->CheckChanges.Remove(this, &GateText::Refresh);
}

void GateText::Refresh(Gate& gate) {
    // The gate's Validate can call Refresh before OnStart, so the text is looked up here too; the
    // flag in Init keeps that to one search.
    Init();
    if (!textMesh) return;
    switch (infoType) {
        case InfoType::Header: textMesh->SetText(gate.Header()); break;
        case InfoType::Value: textMesh->SetText(Signed(gate.Value())); break;
        case InfoType::Addition: textMesh->SetText(Signed(gate.Addition())); break;
    }
}

/*
 * Picks a material or a colour by the sign of a gate's value or step and puts it on the text,
 * image and renderer found on the same object. OnCreate subscribes Refresh to the parent gate's
 * CheckChanges and OnDestroy removes it again. Refresh can also be called by the gate's Validate
 * before OnCreate has run, which is why it calls Init itself.
 */
#include "weapons/GateColorizer.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapons/Gate.h"

ENGINE_ENUM(GateColorizer::ValueTypes,
            {{"Value", GateColorizer::ValueTypes::Value}, {"Addition", GateColorizer::ValueTypes::Addition}});

ENGINE_COMPONENT(GateColorizer, "GateColorizer") {
    t.Field("valueType", &GateColorizer::valueType)
        .Field("useMaterial", &GateColorizer::useMaterial)
        .Field("neutralMaterial", &GateColorizer::neutralMaterial)
        .Field("positiveMaterial", &GateColorizer::positiveMaterial)
        .Field("negativeMaterial", &GateColorizer::negativeMaterial)
        .Field("neutralColor", &GateColorizer::neutralColor)
        .Field("positiveColor", &GateColorizer::positiveColor)
        .Field("negativeColor", &GateColorizer::negativeColor);
}

void GateColorizer::Init() {
    // Both OnCreate and Refresh come through here, in either order; the lookups are done once.
    if (initialized) return;
    initialized = true;
    textMesh = GetComponent<engine::Text>();
    img = GetComponent<engine::Image>();
    rndr = GetComponent<engine::Renderer>();
}

void GateColorizer::OnCreate() {
    Init();
    gate_ = GetComponentInParent<Gate>(true);
    if (gate_) gate_->CheckChanges.Add(this, &GateColorizer::Refresh);
    // From now on ApplyColor may also write to the renderer's material.
    started = true;
}

void GateColorizer::OnDestroy() {
    if (gate_) gate_->CheckChanges.Remove(this, &GateColorizer::Refresh);
}

void GateColorizer::Refresh(Gate& gate) {
    Init();
    const float v = valueType == ValueTypes::Value      ? gate.Value()
                    : valueType == ValueTypes::Addition ? gate.Addition()
                                                        : 0;
    // Exactly 0 counts as neutral, so a gate shot up from -1 by steps of 1 goes from negative
    // through neutral to positive.
    if (useMaterial) ApplyMaterial(v > 0 ? positiveMaterial : v < 0 ? negativeMaterial : neutralMaterial);
    else ApplyColor(v > 0 ? positiveColor : v < 0 ? negativeColor : neutralColor);
}

// Only the first renderer under a gate carries the gate's material; the others keep their own.
void GateColorizer::ApplyMaterial(engine::Material* material) {
    if (textMesh) textMesh->material = material;
    if (img) img->material = material;
    // A null material leaves the renderer as it is, whereas the text and image above take whatever
    // is passed.
    if (rndr && material && transform().GetSiblingIndex() == 0) rndr->SetSharedMaterial(material);
}

void GateColorizer::ApplyColor(const engine::Color& color) {
    if (textMesh) textMesh->color = color;
    if (img) img->color = color;
    // A refresh that arrives before OnCreate colours the text and image but leaves the renderer's
    // material alone.
    if (rndr && started)
        if (engine::Material* own = rndr->material()) own->color = color;
}

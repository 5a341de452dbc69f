/*
 * Declares the display that turns a gate's number into one of three looks, with a set of materials
 * and a set of colours to choose from.
 */
#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "weapons/IGateInfo.h"

namespace engine {
class Text;
class Image;
class Renderer;
class Material;
}  // namespace engine

// Tints a text, image or mesh of a gate by the sign of the gate's value or step.
class GateColorizer : public engine::Component, public IGateInfo {
public:
    enum class ValueTypes : int32_t { Value = 0, Addition = 1 };

    ValueTypes valueType = ValueTypes::Value;
    // True uses the three materials below, false the three colours; the other set is then ignored.
    bool useMaterial = false;
    engine::Material* neutralMaterial = nullptr;
    engine::Material* positiveMaterial = nullptr;
    engine::Material* negativeMaterial = nullptr;
    engine::Color neutralColor = engine::Color::White();
    engine::Color positiveColor = engine::Color::White();
    engine::Color negativeColor = engine::Color::White();
    // Init looks for these three on this object itself. Each may be null and is then skipped.
    engine::Text* textMesh = nullptr;
    engine::Image* img = nullptr;
    engine::Renderer* rndr = nullptr;
    bool initialized = false;
    // Set by OnCreate, not by Init, because Init may run earlier through Refresh.
    bool started = false;

    void OnCreate() override;
    void OnDestroy() override;
    void Refresh(Gate& gate) override;

private:
    void Init();
    void ApplyMaterial(engine::Material* material);
    void ApplyColor(const engine::Color& color);
    engine::Ref<Gate> gate_;
};

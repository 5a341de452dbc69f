/*
 * Turns a 0 to 1 interpolation run by LerpHandler into a colour written to a list of renderers.
 * The list comes from the content or, with getChildren, from the object's children at the first
 * enable. The two colours are read again at every step, so changing them during a fade also
 * changes the running one.
 */
#include "util/ColorChanger.h"

#include "platform/content/Registry.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "util/LerpHandler.h"

ENGINE_COMPONENT(ColorChanger, "ColorChanger") {
    t.Field("changeAtStart", &ColorChanger::changeAtStart)
        .Field("getChildren", &ColorChanger::getChildren)
        .Field("speed", &ColorChanger::speed)
        .Field("renderers", &ColorChanger::renderers)
        .Field("_startColor", &ColorChanger::_startColor)
        .Field("_targetColor", &ColorChanger::_targetColor)
        .Method("StartChanging", static_cast<void (ColorChanger::*)()>(&ColorChanger::StartChanging));
}

void ColorChanger::OnEnable() {
    // Later enables neither collect the renderers again nor restart the fade.
    if (enabledBefore_) return;
    enabledBefore_ = true;
    if (getChildren) {
        renderers.clear();
        for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>()) renderers.emplace_back(r);
    }
    if (changeAtStart) StartChanging(speed);
}

void ColorChanger::StartChanging(float changeSpeed) {
    LerpHandler* lerp = LerpHandler::Instance();
    if (!lerp) {
        engine::Log::Warn("ColorChanger on '", gameObject().name(), "': no LerpHandler in the scene");
        return;
    }
    // The fade may outlive this component; the handle reads as null once it is destroyed.
    engine::Ref<ColorChanger> self(this);
    lerp->StartLerp(0, 1, changeSpeed, [self](float v) {
        if (ColorChanger* c = self.get()) c->OnValueChange(v);
    });
}

void ColorChanger::StartChanging(const engine::Color& startColor, const engine::Color& targetColor, float changeSpeed) {
    // The colours are stored before the fade starts, because LerpHandler reports the first value
    // inside StartLerp.
    _startColor = startColor;
    _targetColor = targetColor;
    StartChanging(changeSpeed);
}

void ColorChanger::OnValueChange(float v) {
    // From white to black, v = 0.25 gives 0.75 in each colour channel. The clamp keeps direct
    // callers within the two colours.
    const engine::Color c = engine::Color::LerpUnclamped(_startColor, _targetColor, engine::Clamp01(v));
    for (engine::Ref<engine::Renderer>& r : renderers)
        if (engine::Renderer* renderer = r.get()) renderer->material()->color = c;
}

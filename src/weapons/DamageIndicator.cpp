/*
 * Clones a set of floating texts once at start and hands them out in rotation, one for each number
 * to be shown. Show picks the next text, finds the colour for its type and passes on the curves,
 * speed and spread held here. The text then animates and hides itself, so nothing is handed back.
 * While the component exists, other code can reach it through the static scr.
 */
#include "weapons/DamageIndicator.h"

#include "platform/content/Registry.h"
#include "platform/content/Template.h"
#include "platform/core/SceneObject.h"
#include "weapons/DamageTextScript.h"

ENGINE_ENUM(DamageIndicator::ColorType, {{"White", DamageIndicator::ColorType::White},
                                         {"Red", DamageIndicator::ColorType::Red},
                                         {"Orange", DamageIndicator::ColorType::Orange},
                                         {"Yellow", DamageIndicator::ColorType::Yellow},
                                         {"Green", DamageIndicator::ColorType::Green},
                                         {"Blue", DamageIndicator::ColorType::Blue},
                                         {"Purple", DamageIndicator::ColorType::Purple}});

ENGINE_RECORD(DamageIndicator::ColorClass, "DamageIndicator.ColorClass") {
    t.Field("n", &DamageIndicator::ColorClass::n)
        .Field("colorType", &DamageIndicator::ColorClass::colorType)
        .Field("color", &DamageIndicator::ColorClass::color);
}

ENGINE_COMPONENT(DamageIndicator, "DamageIndicator") {
    t.Field("count", &DamageIndicator::count)
        .Field("prefText", &DamageIndicator::prefText)
        .Field("speed", &DamageIndicator::speed)
        .Field("spread", &DamageIndicator::spread)
        .Field("moveCurve", &DamageIndicator::moveCurve)
        .Field("scaleCurve", &DamageIndicator::scaleCurve)
        .Field("colors", &DamageIndicator::colors);
}

void DamageIndicator::OnCreate() { scr = this; }

void DamageIndicator::OnDestroy() {
    // The pointer is cleared only if it still refers to this object, so a late destruction can't
    // wipe out an indicator created since.
    if (scr == this) scr = nullptr;
}

void DamageIndicator::OnStart() {
    damageTexts.clear();
    for (uint32_t i = 0; i < count && prefText; ++i) {
        engine::SceneObject* copy = engine::Instantiate(prefText, &transform());
        auto* text = copy ? copy->GetComponent<DamageTextScript>() : nullptr;
        // A copy without the script is left out of the list, so the pool can end up smaller than
        // count.
        if (!text) continue;
        // StartShow uses the references found here, so this must run before the text is first
        // shown.
        text->Init();
        copy->SetActive(false);
        damageTexts.push_back(text);
    }
}

void DamageIndicator::Show(const glm::vec3& position, const std::string& txt, ColorType color) {
    if (damageTexts.empty()) return;
    // The remainder uses the real pool size, not count. With 10 texts, index 10 gives 10 % 10 = 0,
    // the first text again, even if it is still on screen.
    DamageTextScript* text = damageTexts[static_cast<size_t>(index) % damageTexts.size()];
    text->StartShow(position, txt, ColorOf(color), moveCurve, scaleCurve, speed, spread);
    ++index;
}

// A colour type the level has no entry for shows white.
engine::Color DamageIndicator::ColorOf(ColorType type) const {
    // The first matching entry wins; a later one for the same type has no effect.
    for (const ColorClass& entry : colors)
        if (entry.colorType == type) return entry.color;
    return engine::Color::White();
}

/*
 * Copies a shared text style onto interface texts, together with an outline and a drop shadow.
 * Init does the work; it runs when a TextScript is created or enabled, and through
 * TextSettings::Restyle when a style is loaded. Repeated runs do not pile up effects, because it
 * reuses the ones it finds and adds what is missing. SetText changes the wording alone.
 */
#include "feedback/TextScript.h"

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Outline.h"

ENGINE_ASSET(TextSettings, "TextSettings") {
    t.Field("font", &TextSettings::font)
        .Field("fontStyle", &TextSettings::fontStyle)
        .Field("fontSize", &TextSettings::fontSize)
        .Field("alignment", &TextSettings::alignment)
        .Field("horizontalOverflow", &TextSettings::horizontalOverflow)
        .Field("verticalOverflow", &TextSettings::verticalOverflow)
        .Field("color", &TextSettings::color)
        .Field("outline", &TextSettings::outline)
        .Field("shadow", &TextSettings::shadow)
        .Field("shadowColor", &TextSettings::shadowColor)
        .Field("scale", &TextSettings::scale);
}
ENGINE_COMPONENT(TextScript, "TextScript") {
    t.Field("textData", &TextScript::textData).Field("text", &TextScript::text).Method("SetText", &TextScript::SetText);
}

void TextSettings::Restyle() const {
    if (!engine::Engine::Exists()) return;
    // Scripts with another style run too; they apply their own textData again.
    for (TextScript* script : engine::FindAll<TextScript>(true)) script->Init();
}

void TextScript::Init() {
    if (!text) text = GetComponent<engine::Text>();
    engine::Text* target = text.get();
    if (!target) {
        engine::Log::Warning("No text component!");
        return;
    }
    if (!textData) {
        engine::Log::Warning("No text data!");
        return;
    }
    const TextSettings& style = *textData;
    target->font = style.font;
    target->fontStyle = style.fontStyle;
    target->fontSize = style.fontSize;
    target->alignment = style.alignment;
    target->horizontalOverflow = style.horizontalOverflow;
    target->verticalOverflow = style.verticalOverflow;
    target->color = style.color;
    transform().SetLocalScale(style.scale);

    // The effect whose type is Outline is the outline; any other shadow-like effect is the drop shadow.
    engine::Shadow* outline = nullptr;
    engine::Shadow* shadow = nullptr;
    for (engine::Shadow* effect : GetComponents<engine::Shadow>()) {
        // An Outline is itself a Shadow, so this list holds both kinds and the outline test comes
        // first.
        if (!outline && dynamic_cast<engine::Outline*>(effect)) outline = effect;
        else if (!shadow) shadow = effect;
    }
    if (shadow == nullptr && outline == nullptr) {
        outline = gameObject().AddComponent<engine::Outline>();
        shadow = gameObject().AddComponent<engine::Shadow>();
    } else if (!outline) {
        outline = gameObject().AddComponent<engine::Outline>();
    } else if (!shadow) {
        shadow = gameObject().AddComponent<engine::Shadow>();
    }
    // The offsets are for size 36 and grow from there: size 72 gives d = 2, an outline of (3, 3)
    // and a shadow of (3, -6).
    const float d = static_cast<float>(style.fontSize) / 36.0f;
    // Turned off rather than removed, so a later style can turn it on again.
    outline->SetEnabled(style.outline);
    outline->effectDistance = {1.5f * d, 1.5f * d};
    outline->effectColor = style.shadowColor;
    shadow->SetEnabled(style.shadow);
    shadow->effectDistance = {1.5f * d, -3 * d};
    shadow->effectColor = style.shadowColor;
}

void TextScript::SetText(const std::string& value) {
    // The text is not searched for here; with none set or found by Init, the value is dropped.
    if (engine::Text* target = text.get()) target->text = value;
}

/*
 * Keeps a gate's value, changes it with every accepted hit and spends it when the gate is
 * collected. A hit goes through TakeDamage, which adds the step, caps the result and announces it
 * through CheckChanges, so that labels, icons and colours can follow. Collect reports the pass and
 * lets Apply route the value by kind, to the weapon's values or to the money. Both do nothing
 * while Blocked() holds.
 */
#include "weapons/Gate.h"

#include <algorithm>

#include "economy/ValueManager.h"
#include "feedback/SoundManager.h"
#include "framework/LevelScript.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/SceneObject.h"
#include "util/ScaleAnimation.h"
#include "weapons/HitFeedback.h"
#include "weapons/IGateInfo.h"
#include "weapons/ItemManager.h"

using BaseAssets::LevelScript;

ENGINE_ENUM(Gate::Spec, {{"Damage", Gate::Spec::Damage},
                         {"FireRate", Gate::Spec::FireRate},
                         {"Income", Gate::Spec::Income},
                         {"Money", Gate::Spec::Money},
                         {"Range", Gate::Spec::Range}});

ENGINE_COMPONENT(Gate, "Gate") {
    t.Base<ObstacleParent>()
        .Field("spec", &Gate::spec)
        .Field("value", &Gate::value)
        .Field("addition", &Gate::addition)
        .Field("multiplyValueWithDamage", &Gate::multiplyValueWithDamage)
        .Field("scaleDown", &Gate::scaleDown)
        .Method("Collect", &Gate::Collect);
}

const char* Gate::SpecName(Spec spec) {
    switch (spec) {
        case Spec::Damage: return "Damage";
        case Spec::FireRate: return "FireRate";
        case Spec::Income: return "Income";
        case Spec::Money: return "Money";
        case Spec::Range: return "Range";
    }
    // Reached only if spec holds a number outside the enum; the switch covers each named kind.
    return "";
}

std::string Gate::Header() const {
    switch (spec) {
        case Spec::Damage: return "DAMAGE";
        case Spec::FireRate: return "FIRE RATE";
        case Spec::Income: return "INCOME";
        case Spec::Money: return "MONEY";
        case Spec::Range: return "RANGE";
    }
    return "";
}

void Gate::Validate() {
    ObstacleParent::Validate();
    // Calls the displays directly, inactive ones included, so they are brought up to date even if
    // they haven't subscribed to CheckChanges yet.
    for (IGateInfo* info : GetComponentsInChildren<IGateInfo>(true)) info->Refresh(*this);
}

void Gate::OnStart() {
    FindPlankManager();
    // Sends out the starting value, so that subscribers don't have to wait for the first hit.
    CheckChanges.Invoke(*this);
}

// Only an upper bound, and only for the kinds the level limits; a value above it drops to it.
float Gate::CapByKind(float v) const {
    LevelScript* limits = LevelScript::Instance.get();
    // Without a level script there are no limits, and the value passes unchanged.
    if (!limits) return v;
    switch (spec) {
        case Spec::Range: return std::min(v, limits->RangeLimit());
        case Spec::FireRate: return std::min(v, limits->FireRateLimit());
        case Spec::Damage: return std::min(v, limits->GunDamageLimit());
        // Income and Money end up here and can grow without a cap.
        default: return v;
    }
}

void Gate::TakeDamage(float damage) {
    if (Blocked()) return;
    // The damage scales the step only if the flag is set. From -4 with addition 2 and damage 3, a
    // hit gives -4 + 6 = 2 with the flag and -4 + 2 = -2 without it.
    value += (multiplyValueWithDamage ? damage : 1.0f) * static_cast<float>(addition);
    // Capping comes before the event and the notification, so both carry the value that Collect
    // would apply. With a limit of 10, a value of 9.5 and a step of 1 give 10, not 10.5.
    value = CapByKind(value);
    engine::EventStream::Emit("gate_hit", {{"gate", gameObject().name()}, {"value", value}});
    CheckChanges.Invoke(*this);
    PlayLightHitFeedback();
}

void Gate::Collect() {
    if (Blocked()) return;
    engine::EventStream::Emit("gate_pass", {{"gate", gameObject().name()}, {"kind", SpecName(spec)}, {"value", value}});
    Apply();
    if (scaleDown) scaleDown->Run();
    if (SoundManager::scr) SoundManager::scr->PlaySound(SoundManager::SoundEffect::GateEnter);
}

void Gate::Apply() {
    ItemManager* item = ItemManager::Instance.get();
    const float v = value;
    // Each weapon kind fills just its own place in UpdateValues and leaves the others at 0: damage
    // is third, fire rate fourth, range fifth and income sixth.
    switch (spec) {
        case Spec::Damage:
            if (item) item->UpdateValues(0, 0, v, 0, 0, 0);
            break;
        case Spec::FireRate:
            if (item) item->UpdateValues(0, 0, 0, v, 0, 0);
            break;
        case Spec::Range:
            if (item) item->UpdateValues(0, 0, 0, 0, v, 0);
            break;
        case Spec::Income:
            if (item) item->UpdateValues(0, 0, 0, 0, 0, v);
            break;
        case Spec::Money:
            // Money goes to the ValueManager instead, with a position one unit above the gate.
            if (ValueManager::Instance)
                ValueManager::Instance->UpdateValue(::Value::Type::Money, v,
                                                    transform().position() + glm::vec3(0, 1, 0), true, 5, "gate");
            break;
    }
}

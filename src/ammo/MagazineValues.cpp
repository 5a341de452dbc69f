// The magazine's value changes: resets, offers, the rewarded raise and the weakest slot.
#include <limits>

#include "ammo/Ammo.h"
#include "ammo/Magazine.h"
#include "framework/LevelScript.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "weapons/Item.h"

void Magazine::UpdateAmmoValues() {
    const float base = Item::CalculatedValues().BulletDamage;
    // ammoRepeat is set apart from the list, so the loop is bounded by both; mirrors past it are
    // left alone.
    for (int i = 0; i < ammoRepeat && i < static_cast<int>(ammos.size()); ++i)
        if (ammos[i]) ammos[i]->SetValue(base);
}

// Among equal lowest values the later slot wins.
int Magazine::FindLowestAmmoIndex() const {
    // Also the answer when no live slot is found, so callers must check for an empty row before
    // they index with it.
    int lowest = 0;
    float smallest = std::numeric_limits<float>::infinity();
    for (int i = 0; i < ammoRepeat && i < static_cast<int>(ammos.size()); ++i) {
        // Values 10, 5, 5 give index 2.
        if (ammos[i] && ammos[i]->Value() <= smallest) {
            smallest = ammos[i]->Value();
            lowest = i;
        }
    }
    return lowest;
}

Ammo* Magazine::LowestAmmo() const { return ammos.empty() ? nullptr : ammos[FindLowestAmmoIndex()].get(); }

bool Magazine::ChangeAmmo(float ammoValue) {
    Ammo* lowest = LowestAmmo();
    // An offer equal to the lowest value is refused as well.
    if (!lowest || !(ammoValue > lowest->Value())) return false;
    lowest->SetValue(ammoValue);
    return true;
}

void Magazine::ChangeAmmo(Ammo* ammo, float value) {
    if (ammo) ammo->SetValue(value);
}

void Magazine::ChangeAmmoRv(float ammoValue) { StartRoutine(RaiseWeakest(ammoValue)); }

// The slot is chosen after the wait, so changes made meanwhile count. The sum is held between 0
// and the level's limit: 8 raised by 10 under a limit of 15 gives 15. The value is written once
// the punch has finished.
engine::Routine Magazine::RaiseWeakest(float ammoValue) {
    co_await engine::Wait(0.2f);
    const int index = FindLowestAmmoIndex();
    engine::Ref<Ammo> slot = index < static_cast<int>(ammos.size()) ? ammos[index] : nullptr;
    if (!slot) co_return;
    if (!BaseAssets::LevelScript::Instance) {
        engine::Log::Warning("Magazine: no LevelScript in the scene to limit the raised value");
        co_return;
    }
    const float limit = BaseAssets::LevelScript::Instance->BulletDamageLimit();
    float value = ammoValue + slot->Value();
    value = value < 0 ? 0 : (value > limit ? limit : value);

    const glm::vec3 punch = slot->transform().localScale() * 0.35f;
    // Mirrors of a slot lie ammoRepeat apart: with 4 live slots, slot 1 is mirrored at 5, 9 and so
    // on. The check for a positive ammoRepeat keeps a step of 0 from looping forever.
    for (size_t copy = index + ammoRepeat; ammoRepeat > 0 && copy < ammos.size(); copy += ammoRepeat)
        if (ammos[copy]) engine::Tween::PunchScale(ammos[copy]->transform(), punch, 0.5f, 2, 1);
    const engine::TweenHandle own = engine::Tween::PunchScale(slot->transform(), punch, 0.5f, 2, 1);
    co_await own.WaitForCompletion();
    // The ammo may have been destroyed during the animation.
    if (slot) slot->SetValue(value);
}

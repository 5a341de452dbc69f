/*
 * Turns upgrades into the current weapon model and one clamped record of values. Menu changes
 * reload the store values through UpdateValues without arguments, while changes during the run are
 * added by the overload with arguments. Both can lead to CheckItems, which picks the model from
 * the evolution value, swaps it and shows its pieces, and both then call Calculate before telling
 * listeners. The running totals in `_upgradeValues` stay unclamped; only the calculated copy is
 * limited.
 */
#include "weapons/ItemManager.h"

#include <algorithm>

#include "evolution/EvolutionBulletCounter.h"
#include "feedback/ParticleManager.h"
#include "feedback/SoundManager.h"
#include "framework/BA.h"
#include "framework/GameManager.h"
#include "framework/UpgradeManager.h"
#include "offers/GloveManager.h"
#include "platform/content/Registry.h"
#include "platform/core/EventStream.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "util/Utils.h"
#include "weapons/DamageIndicator.h"
#include "weapons/Gun.h"
#include "weapons/GunManager.h"

using BaseAssets::BA;
using BaseAssets::UpgradeManager;

ENGINE_COMPONENT(ItemManager, "ItemManager") {
    t.Field("items", &ItemManager::items)
        .Field("_upgradeValues", &ItemManager::_upgradeValues)
        .Field("_valueMultipliers", &ItemManager::_valueMultipliers)
        .Method("UpgradeEvoTargetLevel", &ItemManager::UpgradeEvoTargetLevel)
        .Method("UpgradeWeaponLevel", &ItemManager::UpgradeWeaponLevel);
}

namespace {
constexpr float kLastModelEvolution = 10000;
constexpr int kStoreLevelsPerModel = 10;
constexpr int kPieceSteps = 4;
}  // namespace

void ItemManager::OnCreate() {
    Instance = this;
    // Models are initialised here because OnStart already activates one of them through
    // UpdateValues.
    for (const engine::Ref<Item>& item : items)
        if (item) item->Init();
}

void ItemManager::OnStart() {
    if (UpgradeManager::Instance && !subscribed_) {
        UpgradeManager::Instance->OnUpgrade.Add(this, &ItemManager::UpdateFromStore);
        subscribed_ = true;
    }
    UpdateValues();
}

void ItemManager::OnDestroy() {
    if (subscribed_ && UpgradeManager::Instance)
        UpgradeManager::Instance->OnUpgrade.Remove(this, &ItemManager::UpdateFromStore);
    if (Instance.get() == this) Instance = nullptr;
}

// An index past the end or an empty slot counts as 0.
float ItemManager::BaseEvolution(size_t index) const {
    return index < items.size() && items[index] ? items[index]->BaseValues().Evolution : 0;
}

// Each store level moves a tenth of the way from one model to the next; each weapon level is one model.
void ItemManager::StoreEvolution() {
    int storeLevel = 0;
    BaseAssets::UpgradeData* evolution = nullptr;
    if (UpgradeManager::Instance && UpgradeManager::Instance->GetUpgrade("Evolution", evolution))
        storeLevel = evolution->level;
    else engine::Log::Warning("The upgrade store has no \"Evolution\" upgrade");
    // Weapon level 2 and store level 3 give 23, so k is 2 and r is 3. If models 2 and 3 sit at 100
    // and 200, the evolution becomes 130. A store level of 10 or more runs on into the next model.
    const int n = BA::SaveData.weaponLevel * kStoreLevelsPerModel + storeLevel;
    const size_t k = static_cast<size_t>(std::max(n, 0) / kStoreLevelsPerModel);
    const int r = std::max(n, 0) % kStoreLevelsPerModel;
    // Interpolation needs a following model; at the last one or beyond, the fixed top value is
    // used.
    if (k + 1 < items.size())
        _upgradeValues.Evolution =
            BaseEvolution(k) + (BaseEvolution(k + 1) - BaseEvolution(k)) / kStoreLevelsPerModel * r;
    else _upgradeValues.Evolution = kLastModelEvolution;
}

void ItemManager::UpdateValues() {
    // Overwrites the evolution total, so amounts added during a run are dropped. GunDamage and
    // Range are not reloaded in this method.
    StoreEvolution();
    if (UpgradeManager::Instance) {
        UpgradeManager::Instance->GetValue("Damage", _upgradeValues.BulletDamage);
        UpgradeManager::Instance->GetValue("FireRate", _upgradeValues.FireRate);
        UpgradeManager::Instance->GetValue("Income", _upgradeValues.Income);
    }
    // CheckItems goes before Calculate, which reads the base values of the current model.
    CheckItems();
    Calculate();
    MenuUpgrade.Invoke();
    Upgrade.Invoke();
}

void ItemManager::UpdateValues(float evolution, float bulletDamage, float gunDamage, float fireRate, float range,
                               float income) {
    const ItemValues& m = _valueMultipliers;
    ItemValues& u = _upgradeValues;
    // Each target level adds 2 percent: at level 5 a change of 10 counts as 11, before the
    // multiplier. Losses are scaled the same way.
    u.Evolution += m.Evolution * ((BA::SaveData.evoTargetLevel * 0.02f + 1) * evolution);
    u.BulletDamage += m.BulletDamage * bulletDamage;
    u.GunDamage += m.GunDamage * gunDamage;
    u.FireRate += m.FireRate * fireRate;
    u.Range += m.Range * range;
    u.Income += m.Income * income;
    if (evolution != 0) {
        // The counter and the indicator get the amount as passed in, without bonus or multiplier.
        if (evolution > 0 && EvolutionBulletCounter::Instance) EvolutionBulletCounter::Instance->AddValue(evolution);
        if (evolution < 0 && DamageIndicator::scr)
            DamageIndicator::scr->Show(transform().position(), Utils::LimitedFloatWithDot(evolution, 1, true),
                                       DamageIndicator::ColorType::Red);
        CheckItems();
    }
    Calculate();
    InGameUpgrade.Invoke();
    Upgrade.Invoke();
}

void ItemManager::UpgradeEvoTargetLevel() {
    // Changes no values by itself; the higher level counts from the next evolution change on.
    BA::SaveData.evoTargetLevel += 1;
    OnEvolutionTargetChange.Invoke();
}

void ItemManager::UpgradeWeaponLevel() {
    BA::SaveData.weaponLevel += 1;
    UpdateValues();
}

void ItemManager::Calculate() {
    // Default values stand in for a missing model or glove, so the sums below need no null checks.
    const ItemValues none;
    const ItemValues& b = currentItem_ ? currentItem_->BaseValues() : none;
    const ItemValues& u = _upgradeValues;
    const ItemValues g = GloveManager::Instance ? GloveManager::Instance->GetCurrentGloveBaseValue() : none;
    ItemValues& c = _calculatedValues;
    c.Evolution = u.Evolution;
    c.BulletDamage = std::clamp(u.BulletDamage, 0.5f, 1000.0f);
    c.GunDamage = b.GunDamage + u.GunDamage;
    // This is an interval, so smaller means faster and the lower bound caps the speed. The glove's
    // share is multiplied here, as run changes were when they were added.
    c.FireRate = std::clamp(b.FireRate + u.FireRate + g.FireRate * _valueMultipliers.FireRate,
                             kShortestFireInterval, 3.0f);
    // Because the total is not clamped, excess is remembered: a sum of 60 gives 50, and after a
    // loss of 5 the sum of 55 still gives 50.
    c.Range = std::clamp(b.Range + u.Range + g.Range, 15.0f, 50.0f);
    c.Income = std::clamp(b.Income + u.Income + g.Income, 1.0f, 10.0f);
}

void ItemManager::CheckItems() {
    if (items.empty()) return;
    // The last model whose threshold is reached wins, so the list must rise in evolution: with 0,
    // 100 and 200, a value of 150 picks index 1. Below every threshold the first model is used. A
    // loss can lead back to an earlier model.
    size_t k = 0;
    for (size_t i = 0; i < items.size(); ++i)
        if (_upgradeValues.Evolution >= BaseEvolution(i)) k = i;
    if (items[k].get() != currentItem_.get()) {
        currentItem_ = items[k];
        nextItem_ = k + 1 < items.size() ? items[k + 1] : engine::Ref<Item>();
        needChange = true;
    }
    // The swap must come first: its ItemChange event makes GunManager update its guns, and
    // ShowPieces then works on the new ones.
    ActivateCheck();
    ShowPieces();
}

// A piece shows at each quarter of the way to the next model; the last model shows all of its pieces.
void ItemManager::ShowPieces() {
    GunManager* guns = GunManager::Instance.get();
    if (!guns || !currentItem_) return;
    Gun* gun1 = guns->Gun1();
    Gun* gun2 = guns->Gun2();
    if (!BaseAssets::GameManager::FylingPieces() || !nextItem_) {
        if (gun1) gun1->ActivateAllPieces();
        if (gun2) gun2->ActivateAllPieces();
        return;
    }
    const float nextEvolution = nextItem_->BaseValues().Evolution;
    // Repeats so that one large gain can show several pieces. Between 100 and 200, PieceIndex 0
    // needs 125 and PieceIndex 1 needs 150, so each pass relies on ActivatePiece having advanced
    // the index.
    for (int step = 0; step < kPieceSteps; ++step) {
        const ItemValues& b = currentItem_->BaseValues();
        if (_upgradeValues.Evolution < b.Evolution + (nextEvolution - b.Evolution) * 0.25f * (b.PieceIndex + 1))
            continue;
        if (gun1) gun1->ActivatePiece();
        if (gun2) gun2->ActivatePiece();
    }
}

void ItemManager::ActivateCheck() {
    if (!needChange) return;
    for (size_t i = 0; i < items.size(); ++i) {
        Item* item = items[i].get();
        if (!item) continue;
        if (item != currentItem_.get()) {
            item->Deactivate();
            continue;
        }
        const Gun* previous = i > 0 ? dynamic_cast<const Gun*>(items[i - 1].get()) : nullptr;
        // The shot timer of the model one place lower in the list is handed on, so firing need not
        // start its interval afresh; the first model starts at 0.
        item->Activate(previous ? previous->shootTimer : 0);
        currentItemIndex_ = static_cast<int>(i);
        if (ParticleManager::scr)
            ParticleManager::scr->PlayParticle(ParticleManager::ParticleType::GunEvolve, transform().position(),
                                               &transform());
    }
    // Cleared before ItemChange fires, so a listener that leads back here does not repeat the
    // swap. The index is also set by then, as GunManager reads it in its handler.
    needChange = false;
    if (SoundManager::scr) SoundManager::scr->PlaySound(SoundManager::SoundEffect::Evolve);
    engine::EventStream::Emit("model", {{"index", currentItemIndex_}});
    ItemChange.Invoke();
}

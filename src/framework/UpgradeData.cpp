/*
 * Computes an upgrade's price and value from its level and carries out the step to the next one.
 * Neither number is stored: both are summed anew from the increments and curves, so a change of
 * `level` is enough to update them. LevelUp decides whether the step is allowed and paid for, and
 * Up performs it and tells the listeners, among them upgrades that follow this one's level.
 */
#include "framework/UpgradeData.h"

#include <cmath>

#include "economy/ValueManager.h"
#include "framework/Debugger.h"
#include "framework/SaveData.h"
#include "framework/SaveDataCodec.h"
#include "framework/UpgradeManager.h"
#include "platform/content/Registry.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "util/Utils.h"

namespace BaseAssets {

ENGINE_RECORD(UpgradeData, "UpgradeData") {
    t.Field("saveName", &UpgradeData::saveName)
        .Field("header", &UpgradeData::header)
        .Field("levelHeader", &UpgradeData::levelHeader)
        .Field("levelReference", &UpgradeData::levelReference)
        .Field("maxLevel", &UpgradeData::maxLevel)
        .Field("startValue", &UpgradeData::startValue)
        .Field("valueIncrement", &UpgradeData::valueIncrement)
        .Field("valueIncrementCurve", &UpgradeData::valueIncrementCurve)
        .Field("startCost", &UpgradeData::startCost)
        .Field("costIncrement", &UpgradeData::costIncrement)
        .Field("zeroDigits", &UpgradeData::zeroDigits)
        .Field("costIncrementCurve", &UpgradeData::costIncrementCurve)
        .Field("icon", &UpgradeData::icon)
        .Field("iconCantAfford", &UpgradeData::iconCantAfford)
        .Field("iconMax", &UpgradeData::iconMax)
        .Field("backgroundMax", &UpgradeData::backgroundMax)
        .Field("background", &UpgradeData::background)
        .Field("backgroundCantAfford", &UpgradeData::backgroundCantAfford)
        .Field("level", &UpgradeData::level);
}
ENGINE_ASSET(UpgradeSettings, "UpgradeSettings") { t.Field("upgrades", &UpgradeSettings::upgrades); }

// Only reports; the upgrades stay in the list as they are.
void UpgradeSettings::OnLoaded() {
    if (upgrades.size() > SaveDataLimits::kMaxEntries)
        engine::Log::Err(resourceName(), ": ", upgrades.size(), " upgrades; the record holds at most ",
                         SaveDataLimits::kMaxEntries);
    for (size_t i = 0; i < upgrades.size(); ++i)
        if (upgrades[i].saveName.size() > SaveDataLimits::kMaxStringBytes)
            engine::Log::Err(resourceName(), ": /upgrades/", i, "/saveName: longer than the ",
                             SaveDataLimits::kMaxStringBytes, " bytes the record holds");
}

namespace {
// Adds one increment for each level already gained, weighted by the curve at i / maxLevel. At
// level 0 the sum is 0; at level 2 with maxLevel 10 it takes the curve at 0 and 0.1. Levels beyond
// maxLevel evaluate the curve at 1 and above.
float CurveSum(float increment, const engine::AnimationCurve& curve, int level, int maxLevel) {
    float sum = 0;
    for (int i = 0; i < level; ++i)
        sum += increment * curve.Evaluate(static_cast<float>(i) / static_cast<float>(maxLevel));
    return sum;
}
}  // namespace

float UpgradeData::cost() const {
    float c = startCost + CurveSum(costIncrement, costIncrementCurve, level, maxLevel);
    // Rounds down to a multiple of ten times zeroDigits: with zeroDigits 5 the step is 50, and 347
    // becomes 300.
    if (zeroDigits > 0) c -= std::fmod(c, static_cast<float>(zeroDigits * 10));
    return Utils::LimitDigits(c, 3);
}

float UpgradeData::value() const {
    return Utils::LimitDigits(startValue + CurveSum(valueIncrement, valueIncrementCurve, level, maxLevel), 3);
}

// Compared with what the spend will take: the price times the money's multiplier.
bool UpgradeData::afford() const {
    ValueManager* values = ValueManager::Instance.get();
    const Value* money = values ? values->GetValue(Value::Type::Money) : nullptr;
    // Scaled is given the negative amount, as a spend is, and the outer minus makes it positive
    // again for the comparison. Without a money value nothing is affordable.
    return money && money->data->current >= -money->Scaled(-cost());
}

void UpgradeData::LevelUp(bool isRv) {
    // The cap holds for every path below, followers included. maxLevel plays no part in it; it
    // only scales the curves.
    if (level >= kMaxUpgradeLevel) {
        Debugger::Log(saveName + " is at its highest level");
        return;
    }
    if (isRv) {
        Up(true);
        if (UpgradeManager* store = UpgradeManager::Instance.get()) {
            store->UpdateButtons();
            store->SavePurchase();
        }
        return;
    }
    // A follower rises without paying. It is normally called from its target's OnUpgrade, and the
    // target's own LevelUp then refreshes the buttons and saves.
    if (!levelReference.empty()) {
        Up(false);
        return;
    }
    if (!afford()) {
        Debugger::Log("Not enought money");
        return;
    }
    // Paid before Up, because cost() depends on `level`: after the step it would already be the
    // next level's price. Instance needs no check here, since afford() is false without it.
    ValueManager::Instance->UpdateValue(Value::Type::Money, -cost(), "upgrade");
    Up(false);
    if (UpgradeManager* store = UpgradeManager::Instance.get()) {
        store->UpdateButtons();
        store->SavePurchase();
    }
}

void UpgradeData::Up(bool isRv) {
    // Raised before the events, so listeners already read the new level, value and cost.
    level += 1;
    OnUpgrade.Invoke(isRv);
    OnUpgradeData.Invoke(this);
}

}  // namespace BaseAssets

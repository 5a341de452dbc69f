#include "framework/SaveData.h"

#include <algorithm>
#include <bit>

namespace BaseAssets {
namespace {

bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

bool Same(const std::shared_ptr<Value::Data>& a, const std::shared_ptr<Value::Data>& b) {
    if (!a || !b) return !a && !b;
    return a->type == b->type && Same(a->current, b->current) && Same(a->earned, b->earned) &&
           Same(a->spend, b->spend) && Same(a->multiplier, b->multiplier);
}

bool Same(int32_t a, int32_t b) { return a == b; }

template <class D> bool SameEntries(const D& a, const D& b) {
    return a.Count() == b.Count() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && Same(x.second, y.second);
           });
}

}  // namespace

bool SameContent(const SaveData& a, const SaveData& b) {
    return a.level == b.level && a.sounds == b.sounds && a.haptics == b.haptics &&
           SameEntries(a.upgradeData, b.upgradeData) && SameEntries(a.gameValues, b.gameValues) &&
           Same(a.highScore, b.highScore) && a.ammoPlacingLearned == b.ammoPlacingLearned &&
           a.boughtGloveIndex == b.boughtGloveIndex && a.earnedDamageRvAmount == b.earnedDamageRvAmount &&
           a.bulletCapacityLevel == b.bulletCapacityLevel && a.gateLevel == b.gateLevel &&
           a.evoTargetLevel == b.evoTargetLevel && a.weaponLevel == b.weaponLevel;
}

}  // namespace BaseAssets

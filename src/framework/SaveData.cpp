/*
 * Decides which record values are acceptable, moves the others to the nearest acceptable one, and
 * compares two records. ClampToBounds relies on the same three bounds checks with which the JSON
 * import refuses a value, so a change to a bound affects both. SameContent compares plain fields
 * directly and hands floats and map values to the Same overloads.
 */
#include "framework/SaveData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

namespace BaseAssets {
namespace {

// Unlike ==, this tells 0 from -0.
bool Same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Two nulls are equal, but a null differs from an object whose fields are all zero. Past the first
// line both pointers can be dereferenced.
bool Same(const std::shared_ptr<Value::Data>& a, const std::shared_ptr<Value::Data>& b) {
    if (!a || !b) return !a && !b;
    return a->type == b->type && Same(a->current, b->current) && Same(a->earned, b->earned) &&
           Same(a->spend, b->spend) && Same(a->multiplier, b->multiplier);
}

// Without this overload an int32_t would convert to float, and levels such as 16777216 and
// 16777217 would compare equal.
bool Same(int32_t a, int32_t b) { return a == b; }

// The counts are compared first because std::equal takes its length from a alone and would read
// past the end of a shorter b.
template <class D> bool SameEntries(const D& a, const D& b) {
    return a.Count() == b.Count() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && Same(x.second, y.second);
           });
}

std::string AmountText(float f) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(f));
    return text;
}

}  // namespace

bool LevelsPassedInBounds(int32_t level) { return level >= -kMaxLevelsPassed && level <= kMaxLevelsPassed; }

bool UpgradeLevelInBounds(int32_t level) { return level >= 0 && level <= kMaxUpgradeLevel; }

bool AmountInBounds(float current) { return std::isfinite(current) && current >= 0; }

std::vector<std::string> ClampToBounds(SaveData& record) {
    std::vector<std::string> changes;
    if (!LevelsPassedInBounds(record.level)) {
        const int32_t clamped = std::clamp(record.level, -kMaxLevelsPassed, kMaxLevelsPassed);
        changes.push_back("level: " + std::to_string(record.level) + " is now " + std::to_string(clamped));
        record.level = clamped;
    }
    for (auto& [name, level] : record.upgradeData) {
        if (UpgradeLevelInBounds(level)) continue;
        const int32_t clamped = std::clamp(level, 0, kMaxUpgradeLevel);
        changes.push_back("upgradeData." + name.substr(0, 80) + ": " + std::to_string(level) + " is now " +
                          std::to_string(clamped));
        level = clamped;
    }
    for (auto& [type, data] : record.gameValues) {
        // A null entry has no amount to correct and stays null.
        if (!data || AmountInBounds(data->current)) continue;
        // NaN > 0 is false, so NaN takes the 0 branch together with negative amounts and
        // -infinity; the other branch is left for +infinity.
        const float clamped = data->current > 0 ? std::numeric_limits<float>::max() : 0.0f;
        changes.push_back("gameValues." + std::to_string(static_cast<int32_t>(type)) +
                          ".current: " + AmountText(data->current) + " is now " + AmountText(clamped));
        // This writes through the shared pointer, so a live game value that shares the object sees
        // the new amount as well.
        data->current = clamped;
    }
    return changes;
}

bool SameContent(const SaveData& a, const SaveData& b) {
    return a.level == b.level && a.sounds == b.sounds && a.haptics == b.haptics &&
           SameEntries(a.upgradeData, b.upgradeData) && SameEntries(a.gameValues, b.gameValues) &&
           Same(a.highScore, b.highScore) && a.ammoPlacingLearned == b.ammoPlacingLearned &&
           a.boughtGloveIndex == b.boughtGloveIndex && a.earnedDamageRvAmount == b.earnedDamageRvAmount &&
           a.bulletCapacityLevel == b.bulletCapacityLevel && a.gateLevel == b.gateLevel &&
           a.evoTargetLevel == b.evoTargetLevel && a.weaponLevel == b.weaponLevel;
}

}  // namespace BaseAssets

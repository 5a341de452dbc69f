#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "economy/Value.h"
#include "framework/RecordDictionary.h"

namespace BaseAssets {

// The player's record: everything the game remembers between runs. The member order is the order in the file.
class SaveData {
public:
    int32_t level = 0;
    bool sounds = true;
    bool haptics = true;
    RecordDictionary<std::string, int32_t> upgradeData;
    // The live game values share these objects once a run has ended, so later changes reach the next save.
    RecordDictionary<Value::Type, std::shared_ptr<Value::Data>> gameValues;
    float highScore = 0;
    bool ammoPlacingLearned = false;
    int32_t boughtGloveIndex = 0;
    int32_t earnedDamageRvAmount = 0;
    int32_t bulletCapacityLevel = 0;
    int32_t gateLevel = 0;
    int32_t evoTargetLevel = 0;
    int32_t weaponLevel = 0;
};

// What the game takes from a record: levels passed within ±kMaxLevelsPassed (the level sequence adds to
// them), upgrade levels from 0 to kMaxUpgradeLevel (prices are summed level by level) and game value amounts
// (`current`) that are finite and not negative.
constexpr int32_t kMaxLevelsPassed = 1000000000;
constexpr int32_t kMaxUpgradeLevel = 10000;
bool LevelsPassedInBounds(int32_t level);
bool UpgradeLevelInBounds(int32_t level);
bool AmountInBounds(float current);

// Brings the record inside those bounds: levels to the nearest bound, a NaN or negative amount to 0, an
// infinite one to the largest float. Describes each change ("upgradeData.Damage: 2147483647 is now 10000").
std::vector<std::string> ClampToBounds(SaveData& record);

// Field by field, both maps in order, floats by their bits (so NaN equals the same NaN); the dictionaries'
// counters are not compared.
bool SameContent(const SaveData& a, const SaveData& b);

}  // namespace BaseAssets

#pragma once
#include <cstdint>
#include <memory>
#include <string>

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

// Field by field, both maps in order, floats by their bits (so NaN equals the same NaN); the dictionaries'
// counters are not compared.
bool SameContent(const SaveData& a, const SaveData& b);

}  // namespace BaseAssets

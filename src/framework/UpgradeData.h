#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/core/Curve.h"
#include "platform/core/Event.h"

namespace engine {
class Sprite;
}

namespace BaseAssets {

// One upgrade of the store: its level, and the price and value that grow with it along curves.
class UpgradeData {
public:
    std::string saveName, header, levelHeader, levelReference;
    int maxLevel = 10;
    float startValue = 0, valueIncrement = 0;
    engine::AnimationCurve valueIncrementCurve;
    float startCost = 0, costIncrement = 0;
    int zeroDigits = 0;
    engine::AnimationCurve costIncrementCurve;
    engine::Sprite *icon = nullptr, *iconCantAfford = nullptr, *iconMax = nullptr, *backgroundMax = nullptr;
    engine::Sprite *background = nullptr, *backgroundCantAfford = nullptr;
    int level = 0;
    UpgradeData* ConnectedData = nullptr;
    engine::Event<bool> OnUpgrade;
    engine::Event<UpgradeData*> OnUpgradeData;
    bool initialized = false;

    float cost() const;
    float value() const;
    bool afford() const;
    void LevelUp(bool isRv);
    void Init() { initialized = true; }
    UpgradeData Clone() const { return *this; }

private:
    void Up(bool isRv);
};

// The "UpgradeSettings" asset: the store's upgrades.
class UpgradeSettings : public engine::Asset {
public:
    std::vector<UpgradeData> upgrades;  // never resized after loading: the store keeps pointers

    // Reports upgrades the record could not hold: too many of them, or a save name too long.
    void OnLoaded() override;
};

}  // namespace BaseAssets

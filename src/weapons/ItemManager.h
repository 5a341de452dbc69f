#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "weapons/Item.h"
#include "weapons/ItemValues.h"

// The level's weapon: the models in evolution order, the accumulated upgrade values, the per-kind
// multipliers of in-run changes and the calculated values every other part reads.
class ItemManager : public engine::Component {
public:
    static inline engine::Ref<ItemManager> Instance;
    static inline engine::Event<> OnEvolutionTargetChange;
    static constexpr float kShortestFireInterval = 0.1f;  // the calculated fire rate never goes below it

    std::vector<engine::Ref<Item>> items;
    ItemValues _upgradeValues;
    ItemValues _valueMultipliers;
    ItemValues _calculatedValues;
    engine::Event<> Upgrade;        // after every value update
    engine::Event<> MenuUpgrade;    // after the store's update
    engine::Event<> InGameUpgrade;  // after an in-run change
    engine::Event<> ItemChange;     // after the visible model changed
    bool needChange = false;

    const std::vector<engine::Ref<Item>>& Items() const { return items; }
    const ItemValues& UpgradeValues() const { return _upgradeValues; }
    const ItemValues& ValueMultipliers() const { return _valueMultipliers; }
    const ItemValues& CalculatedValues() const { return _calculatedValues; }
    float CurrentEvolution() const { return _upgradeValues.Evolution; }
    Item* CurrentItem() const { return currentItem_.get(); }
    Item* NextItem() const { return nextItem_.get(); }
    int CurrentItemIndex() const { return currentItemIndex_; }

    // From the upgrade store and the saved weapon level.
    void UpdateValues();
    // An in-run change (gates, evolution bullets, damage taken).
    void UpdateValues(float evolution, float bulletDamage, float gunDamage, float fireRate, float range, float income);
    void UpgradeEvoTargetLevel();
    void UpgradeWeaponLevel();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void UpdateFromStore() { UpdateValues(); }
    float BaseEvolution(size_t index) const;
    void StoreEvolution();
    void CheckItems();
    void ShowPieces();
    void ActivateCheck();
    void Calculate();

    engine::Ref<Item> currentItem_;
    engine::Ref<Item> nextItem_;
    int currentItemIndex_ = 0;
    bool subscribed_ = false;
};

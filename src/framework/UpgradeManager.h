#pragma once
#include <string>
#include <vector>

#include "framework/UpgradeData.h"
#include "platform/content/Template.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace BaseAssets {

class UpgradeButton;

// The upgrade store of the menu: restores levels from the record, sells levels, saves them at the run's end.
class UpgradeManager : public engine::Component {
public:
    static inline engine::Ref<UpgradeManager> Instance;

    engine::Template* upgradeButtonTemplate = nullptr;
    std::vector<UpgradeData*> upgradeDatas;
    std::vector<UpgradeButton*> upgradeButtons;
    UpgradeSettings* upgradeSettings = nullptr;
    engine::Event<> OnUpgrade;

    void OnCreate() override;
    void OnDestroy() override;

    bool GetUpgrade(const std::string& upgradeName, UpgradeData*& result) const;
    float GetValue(const std::string& upgradeName) const;
    void GetValue(const std::string& upgradeName, int& value) const;
    void GetValue(const std::string& upgradeName, float& value) const;
    UpgradeButton* GetButton(const std::string& saveName) const;
    void UpdateButtons();
    void SaveUpgrade();
    // Writes a purchase to the file at once: the levels and the money as it is after paying.
    void SavePurchase();
    void ConnectUpgradeLevels(const std::string& from, const std::string& to, bool clearOldConnection);

private:
    void AddUpgrade(UpgradeData& data);
    UpgradeData* Find(const std::string& name) const;
};

}  // namespace BaseAssets

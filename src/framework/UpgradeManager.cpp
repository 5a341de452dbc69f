/*
 * Builds the store from the UpgradeSettings asset and keeps its levels in step with the record. On
 * creation it restores each level, makes the buttons and links followers to their targets; later,
 * UpgradeData calls back here after a purchase to refresh and save. The lists hold pointers into
 * the asset's vector, so that vector must not be resized while the store is alive.
 */
#include "framework/UpgradeManager.h"

#include "economy/ValueManager.h"
#include "framework/BA.h"
#include "framework/Debugger.h"
#include "framework/UpgradeButton.h"
#include "platform/content/Registry.h"
#include "platform/content/Resources.h"

namespace BaseAssets {

ENGINE_COMPONENT(UpgradeManager, "UpgradeManager") {
    t.Field("upgradeButtonTemplate", &UpgradeManager::upgradeButtonTemplate);
}

void UpgradeManager::OnCreate() {
    Instance = this;
    upgradeSettings = engine::Resources::Load<UpgradeSettings>("UpgradeSettings");
    if (!upgradeSettings) return;
    for (UpgradeData& data : upgradeSettings->upgrades) AddUpgrade(data);
    // A second pass, because a target may stand later in the list than its follower and Find must
    // already know both.
    for (size_t i = 0; i < upgradeDatas.size() && i < upgradeSettings->upgrades.size(); ++i) {
        const UpgradeData& asset = upgradeSettings->upgrades[i];
        ConnectUpgradeLevels(asset.saveName, asset.levelReference, false);
    }
    if (BA::Level() == -1) BA::SaveData.earnedDamageRvAmount += 1;
    BA::onEnd.Add(this, &UpgradeManager::SaveUpgrade);
}

void UpgradeManager::OnDestroy() {
    // Leaves Instance alone when another manager has taken it over.
    if (Instance.get() == this) Instance = nullptr;
}

UpgradeData* UpgradeManager::Find(const std::string& name) const {
    for (UpgradeData* d : upgradeDatas)
        if (d->saveName == name) return d;
    return nullptr;
}

void UpgradeManager::AddUpgrade(UpgradeData& data) {
    // For a repeated save name the first entry wins; later ones get no restored level and no
    // button.
    if (Find(data.saveName)) return;
    const int32_t* saved = BA::SaveData.upgradeData.Find(data.saveName);
    // The record overrides whatever level the asset carries, and an upgrade the record does not
    // know starts at 0.
    data.level = saved ? *saved : 0;
    data.Init();
    upgradeDatas.push_back(&data);
    // Followers get no button, as they rise with their target. The others are placed under this
    // object's first child, so without a child no buttons are made.
    if (data.levelReference.empty() && upgradeButtonTemplate && transform().childCount() > 0) {
        engine::SceneObject* made = engine::Instantiate(upgradeButtonTemplate, transform().GetChild(0));
        if (UpgradeButton* button = made ? made->GetComponent<UpgradeButton>() : nullptr) {
            button->Init(&data);
            upgradeButtons.push_back(button);
        }
    }
    Debugger::Log(data.saveName + " created");
}

void UpgradeManager::ConnectUpgradeLevels(const std::string& from, const std::string& to, bool clearOldConnection) {
    UpgradeData* follower = Find(from);
    if (!follower) return;
    // An existing link is kept unless the caller asks to replace it; the old subscription must go
    // first, or the follower would rise with both targets.
    if (follower->ConnectedData) {
        if (!clearOldConnection) return;
        follower->ConnectedData->OnUpgrade.Remove(follower, &UpgradeData::LevelUp);
    }
    UpgradeData* target = Find(to);
    if (!target) return;
    // The target's level replaces the follower's own: a follower restored at 2 whose target is at
    // 4 starts at 4. From then on each step of the target calls the follower's LevelUp.
    follower->level = target->level;
    target->OnUpgrade.Add(follower, &UpgradeData::LevelUp);
    follower->ConnectedData = target;
}

bool UpgradeManager::GetUpgrade(const std::string& upgradeName, UpgradeData*& result) const {
    result = Find(upgradeName);
    return result != nullptr;
}

float UpgradeManager::GetValue(const std::string& upgradeName) const {
    UpgradeData* d = Find(upgradeName);
    return d ? d->value() : 0;
}

void UpgradeManager::GetValue(const std::string& upgradeName, int& value) const {
    // An unknown name leaves `value` as the caller set it, unlike the returning overload, which
    // gives 0. The fraction is cut off: 7.9 becomes 7.
    if (UpgradeData* d = Find(upgradeName)) value = static_cast<int>(d->value());
}

void UpgradeManager::GetValue(const std::string& upgradeName, float& value) const {
    if (UpgradeData* d = Find(upgradeName)) value = d->value();
}

UpgradeButton* UpgradeManager::GetButton(const std::string& saveName) const {
    for (UpgradeButton* b : upgradeButtons)
        if (b->data && b->data->saveName == saveName) return b;
    return nullptr;
}

void UpgradeManager::UpdateButtons() {
    for (UpgradeButton* b : upgradeButtons) b->UpdateValues();
    OnUpgrade.Invoke();
}

void UpgradeManager::SaveUpgrade() {
    // Updates the record in memory only; SavePurchase goes on to write it with BA::Save.
    for (UpgradeData* d : upgradeDatas) BA::SaveData.upgradeData.Set(d->saveName, d->level);
}

void UpgradeManager::SavePurchase() {
    // Levels and money both go into the record before BA::Save, so the file cannot hold a new
    // level with the money from before paying.
    SaveUpgrade();
    if (ValueManager* values = ValueManager::Instance.get()) values->RecordValues();
    BA::Save();
}

}  // namespace BaseAssets

#pragma once
#include <vector>

#include "framework/PanelTypeHolder.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Dropdown;
}

namespace BaseAssets {

// Switches the level scene's interface between its panel sets and offers the operations the panels'
// controls are bound to.
class PanelManager : public engine::Component {
public:
    static inline engine::Ref<PanelManager> manager;

    bool isInterstitialEnabled = true;
    std::vector<PanelTypeHolder*> allPanels;
    engine::Ref<engine::Dropdown> earnList;  // the developer panel's list of values for EarnSelected

    bool IsInterstitialEnabled() const { return isInterstitialEnabled; }
    void SetIsInterstitialEnabled(bool enabled) { isInterstitialEnabled = enabled; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void MenuPanel();
    void GamePanel();
    void WinPanel();
    void LosePanel();
    void SettingsPanel();
    void Activate(PanelType panelType, bool activate = true);
    void DisableAll();
    void GetAllPanels();
    bool IsShown(PanelType panelType) const;  // the first panel of that type is switched on

    void PlayGame();
    void ReloadScene();
    void SaveAndReloadScene();
    void NextScene();
    void LoadScene(int level);
    void DeleteSave();
    void Earn(engine::Dropdown* dropdown);
    void EarnValue(int valueType);  // Earn with the value type given directly
    void ActivateDev();             // opens the developer panel (from the settings panel), in developer mode only
    void CloseDev();                // closes it again
    void EarnSelected();            // Earn with the developer panel's list
};

}  // namespace BaseAssets

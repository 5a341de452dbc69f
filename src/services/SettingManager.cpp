/*
 * Runs the publisher's settings screen: it opens and closes the content panel, forwards the
 * privacy button to the ad service and shows the version line. OnCreate registers the screen with
 * the QVManager root if one exists by then, and hides the language button. OnStart relies on that
 * earlier step when it decides whether the button's row is visible.
 */
#include "services/SettingManager.h"

#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/sdk/MediationDebugger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "services/AdsManager.h"
#include "services/QVManager.h"

namespace Quorvex::GameUtils {

ENGINE_COMPONENT(SettingManager, "SettingManager") {
    t.Field("content", &SettingManager::content)
        .Field("bClose", &SettingManager::bClose)
        .Field("bCloseBlackBG", &SettingManager::bCloseBlackBG)
        .Field("bDataPrivacy", &SettingManager::bDataPrivacy)
        .Field("panelBts", &SettingManager::panelBts)
        .Field("bLang", &SettingManager::bLang)
        .Field("tVersion", &SettingManager::tVersion)
        .Field("bVersion", &SettingManager::bVersion)
        .Method("Show", &SettingManager::Show)
        .Method("Close", &SettingManager::Close)
        .Method("DataPrivacy", &SettingManager::DataPrivacy)
        .Method("VersionClicked", &SettingManager::VersionClicked);
}

std::string SettingManager::VersionText() {
    std::string text = std::string("v") + QVManager::kApplicationVersion + "  sdk" + QVManager::kFrameworkVersion;
    // Without a root a temporary ABTestingManager answers; it holds no state, so the result is the
    // same. A sample named "B" gives "v0.1  sdk3.2.0 (B)", and an empty name drops the brackets.
    const std::string sample = QVManager::instance ? QVManager::instance->abTestingManager.GetPlayerSample()
                                                   : ABTestingManager().GetPlayerSample();
    if (!sample.empty()) text += " (" + sample + ")";
    return text;
}

void SettingManager::OnCreate() {
    UpdateCanvasScaler();
    if (QVManager* root = QVManager::instance.get()) root->settingManager = this;
    if (engine::Button* lang = bLang.get()) lang->gameObject().SetActive(false);
    if (engine::Text* version = tVersion.get()) version->SetText(VersionText());
}

// The game has one language: the language button and its row stay hidden.
void SettingManager::OnStart() {
    // Reads the button's own active flag, which OnCreate has cleared, so the row is hidden; a
    // missing button hides it as well.
    if (engine::SceneObject* row = panelBts.get()) row->SetActive(bLang && bLang->gameObject().activeSelf());
}

void SettingManager::UpdateCanvasScaler() {
    engine::CanvasScaler* scaler = GetComponentInParent<engine::CanvasScaler>(true);
    if (!scaler) return;
    // A square screen counts as portrait: 1080 x 1080 gives 0, while 1920 x 1080 gives 0.69.
    scaler->matchWidthOrHeight = engine::Screen::width() > engine::Screen::height() ? kLandscapeMatch : 0.0f;
}

void SettingManager::Show() {
    if (engine::SceneObject* c = content.get()) c->SetActive(true);
}

void SettingManager::Close() {
    if (engine::SceneObject* c = content.get()) c->SetActive(false);
}

void SettingManager::DataPrivacy() {
    if (AdsManager* ads = AdsManager::Get()) ads->DisplayGDPR();
}

void SettingManager::VersionClicked() {
    const float now = engine::Time::time();
    // Clicks at 10.0 and 10.2 seconds are 0.2 apart and open the debugger. The start value of
    // -1000 keeps the very first click from counting as a second one.
    if (now - _versionLastClick <= kDoubleClickSeconds) engine::MediationDebugger::Show();
    _versionLastClick = now;
}

}  // namespace Quorvex::GameUtils

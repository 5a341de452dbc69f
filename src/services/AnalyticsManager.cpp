/*
 * Forwards the run notifications of BA to two receivers, QVManager and the progression analytics.
 * OnStart subscribes first, then installs the configured keys and initialises the SDK. Subscribe
 * also hooks itself to the reload notification, which keeps the component listening from level to
 * level until OnDisable.
 */
#include "services/AnalyticsManager.h"

#include <algorithm>

#include "framework/BA.h"
#include "platform/content/Registry.h"
#include "platform/content/Resources.h"
#include "platform/sdk/ProgressAnalytics.h"
#include "services/NorvaneConfig.h"
#include "services/QVManager.h"

using BaseAssets::BA;
using engine::ProgressAnalytics;
using engine::ProgressionStatus;

ENGINE_COMPONENT(AnalyticsManager, "AnalyticsManager") {}

std::string AnalyticsManager::ProgressionName(int levelNumber) { return "Level" + std::to_string(levelNumber); }

void AnalyticsManager::OnStart() {
    Subscribe();
    Init();
    ProgressAnalytics::TakeImpressionRevenue();
}

void AnalyticsManager::OnDisable() { Unsubscribe(); }

// The run notifications are dropped at every level reload and this component outlives the level: it
// subscribes again when a reload begins.
void AnalyticsManager::Subscribe() {
    BA::onStart.Add(this, &AnalyticsManager::OnGameStarted);
    BA::onWin.Add(this, &AnalyticsManager::OnGameWon);
    BA::onReload.Add(this, &AnalyticsManager::Subscribe);
    subscribed_ = true;
}

void AnalyticsManager::Unsubscribe() {
    // Makes a repeated call harmless, and one made before OnStart as well.
    if (!subscribed_) return;
    BA::onStart.Remove(this, &AnalyticsManager::OnGameStarted);
    BA::onWin.Remove(this, &AnalyticsManager::OnGameWon);
    BA::onReload.Remove(this, &AnalyticsManager::Subscribe);
    subscribed_ = false;
}

void AnalyticsManager::Init() {
    if (const auto* config = engine::Resources::LoadSingle<Norvane::NorvaneConfig>())
        CheckAnalyticsSettings(config->analyticsAndroidGameKey, config->analyticsAndroidSecretKey, "Android");
    // Runs after the keys are in place, and also when no config was found.
    ProgressAnalytics::Initialize();
}

void AnalyticsManager::CheckAnalyticsSettings(const std::string& gameKey, const std::string& secretKey,
                                              const std::string& platform) {
    // Half a key pair is not used: the platform list stays as it was.
    if (gameKey.empty() || secretKey.empty()) return;
    auto& platforms = ProgressAnalytics::Platforms();
    auto it = std::find_if(platforms.begin(), platforms.end(), [&](const auto& p) { return p.platform == platform; });
    // Updates the platform's entry or appends a blank one. insert returns an iterator to the new
    // element, so it stays valid if the vector reallocates.
    if (it == platforms.end()) it = platforms.insert(platforms.end(), {platform, "", "", ""});
    it->gameKey = gameKey;
    it->secretKey = secretKey;
    it->build = Quorvex::GameUtils::QVManager::kApplicationVersion;
    ProgressAnalytics::SetInfoLog(false);
}

void AnalyticsManager::OnGameStarted() {
    // BA counts levels from 0 and the reports from 1: level 0 is sent as 1 and named "Level1".
    Quorvex::GameUtils::QVManager::OnGameStarted(BA::Level() + 1);
    ProgressAnalytics::ProgressionEvent(ProgressionStatus::Start, ProgressionName(BA::Level() + 1));
}

void AnalyticsManager::OnGameWon() {
    Quorvex::GameUtils::QVManager::OnGameFinished(true, 0);
    ProgressAnalytics::ProgressionEvent(ProgressionStatus::Complete, ProgressionName(BA::Level() + 1));
}

void AnalyticsManager::OnGameLost() {
    ProgressAnalytics::ProgressionEvent(ProgressionStatus::Fail, ProgressionName(BA::Level() + 1));
}

/*
 * Brings up the developer SDK's root object next to the ad service and checks what the start-up
 * services report, store and open. StartUp extends AdsFixture with a config asset and clears the
 * SDKs' static state, which would otherwise carry over from one test to the next. Tests then add
 * the components they need, run a few frames and read either the static state of the SDKs or the
 * analytics lines. Components do part of their work in later frames, so a short Run() stands
 * between making them and checking them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "AdsFixture.h"
#include "framework/BA.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/AbTest.h"
#include "platform/sdk/AppAnalytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/MediationDebugger.h"
#include "platform/sdk/ProgressAnalytics.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsSdkManager.h"
#include "services/NorvaneAdsManager.h"
#include "services/NorvaneManager.h"
#include "services/SettingManager.h"

using namespace engine;
using BaseAssets::BA;
using Quorvex::GameUtils::SettingManager;

namespace {
constexpr const char* kGameKey = "5f0c2d9e8b7a6f41c3d2e1b0a9f8e7d6";
constexpr const char* kSecretKey = "0e268f644a1e4c4a98665fdf537e32434d0fb924";

// The ad fixture plus the developer SDK's settings and its root object.
struct StartUp : AdsFixture {
    // The config has to be among the options before the base fixture is built, hence the static
    // WithConfig() in the initializer. The resets in the body run after the base is complete and
    // before the test makes its own components.
    explicit StartUp(std::string gameKey = kGameKey, std::string secretKey = kSecretKey, AdsOptions o = {},
                     std::string interstitial = "7a6b5c4d3e2f1a0b")
        : AdsFixture(WithConfig(std::move(o), gameKey, secretKey, interstitial)) {
        BA::ResetAll();
        ProgressAnalytics::Reset();
        AppAnalytics::Reset();
        Attribution::Reset();
        ConsentDialog::Reset();
        MediationDebugger::Reset();
        AbTest::Reset();
        // Puts the player outside the sample; otherwise the version text could carry the sample's
        // name.
        AbTest::SetOverride("Limit=no");
    }
    static AdsOptions WithConfig(AdsOptions o, const std::string& gameKey, const std::string& secretKey,
                                 const std::string& interstitial) {
        o.assets["NorvaneConfig"] = {{"type", "NorvaneConfig"},
                                     {"analyticsAndroidGameKey", gameKey},
                                     {"analyticsAndroidSecretKey", secretKey},
                                     {"AndroidBannerID", ""},
                                     {"AndroidInterstitialID", interstitial},
                                     {"AndroidRewardedID", "1f2e3d4c5b6a7980"}};
        return o;
    }
    // Runs before the base destructor, so the game events are already reset when the fixture takes
    // its objects down.
    ~StartUp() {
        BA::ResetAll();
        ProgressAnalytics::Reset();
        AbTest::Reset();
    }
    // The object is inactive while it is put together, so that all three components are attached
    // by the time it is activated.
    SceneObject* MakeRoot() {
        SceneObject* o = SceneObject::Create("Norvane");
        o->SetActive(false);
        o->AddComponent<Norvane::NorvaneManager>();
        o->AddComponent<Norvane::AdsManager>();
        o->AddComponent<AnalyticsManager>();
        o->SetActive(true);
        return o;
    }
    std::vector<nlohmann::json> Lines(const std::string& event) const {
        std::vector<nlohmann::json> out;
        for (const auto& line : AnalyticsLines())
            if (line["event"] == event) out.push_back(line);
        return out;
    }
};
}  // namespace

// The first level is Level1: the start comes with the menu, the complete with the win, before the level
// counter rises; after a reload the next level is reported too.
TEST(AnalyticsManager, ProgressionEventsNameTheLevelFromOne) {
    StartUp f;
    f.MakeRoot();
    f.Run(0.1f);
    BA::onStart.Invoke();
    BA::onWin.Invoke();
    // The counter rises after the win, so the complete still names Level1. It counts from 0 and
    // the names from 1: at 1 the next start reports Level2.
    BA::SetLevel(1);
    // The copy lets the reload listeners run on lists that are already empty, so what they
    // subscribe in the process stays. Clearing after the call would wipe it out and the third
    // event would be missing.
    const BA::Notification reload = BA::onReload;  // as a reload does: the list is cleared, then raised
    BA::onStart.Clear();
    BA::onWin.Clear();
    BA::onReload.Clear();
    reload.Invoke();
    BA::onStart.Invoke();
    const auto events = f.Lines("progression");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["params"], (nlohmann::json{{"status", "start"}, {"name", "Level1"}}));
    EXPECT_EQ(events[1]["params"], (nlohmann::json{{"status", "complete"}, {"name", "Level1"}}));
    EXPECT_EQ(events[2]["params"], (nlohmann::json{{"status", "start"}, {"name", "Level2"}}));
    EXPECT_EQ(f.Lines("game_started")[0]["params"]["level"], 1);
    EXPECT_EQ(f.Lines("game_finished")[0]["params"]["level_complete"], true);
    EXPECT_TRUE(ProgressAnalytics::TakesImpressionRevenue());
    // The keys went to the SDK's settings, never to the analytics file.
    ASSERT_EQ(ProgressAnalytics::Platforms().size(), 1u);
    EXPECT_EQ(ProgressAnalytics::Platforms()[0].gameKey, kGameKey);
    EXPECT_FALSE(ProgressAnalytics::InfoLog());
    const std::string file = f.ReadData("analytics.jsonl");
    EXPECT_EQ(file.find(kGameKey), std::string::npos);
    EXPECT_EQ(file.find(kSecretKey), std::string::npos);
}

TEST(AnalyticsManager, AnEmptyKeyLeavesTheSettingsAloneAndTheSdkStartsAnyway) {
    // One missing key is enough: neither the game key nor the secret key is stored without the
    // other.
    for (auto [game, secret] : {std::pair{"", kSecretKey}, std::pair{kGameKey, ""}}) {
        StartUp f(game, secret);
        f.MakeRoot();
        f.Run(0.1f);
        EXPECT_TRUE(ProgressAnalytics::Platforms().empty());
        EXPECT_TRUE(ProgressAnalytics::IsInitialized());
    }
}

TEST(NorvaneManager, ALaterCopyRemovesItselfAndTheFirstSurvivesLoads) {
    StartUp f;
    SceneObject* first = f.MakeRoot();
    f.MakeRoot();
    f.Run(0.05f);
    // The later copy must not take over Instance on its way out, and after a few frames it must be
    // gone from the scene.
    EXPECT_EQ(Norvane::NorvaneManager::Instance.get(), first->GetComponent<Norvane::NorvaneManager>());
    EXPECT_EQ(f.engine.FindObject("Norvane"), first);
    EXPECT_EQ(FindAll<Norvane::NorvaneManager>(true).size(), 1u);
}

TEST(NorvaneAdsManager, RetriesFailedLoadsAfterDoublingPausesAndItsVideoLeavesTheClockAlone) {
    // The other ad service gets no interstitial or rewarded unit, so the three failures set up
    // below are all used by this component's video.
    StartUp f(kGameKey, kSecretKey, {.interstitial = "", .rewarded = ""}, "");  // its rewarded video alone
    f.mediation.FailNextLoads(AdFormat::Rewarded, 3);
    SceneObject* root = f.MakeRoot();
    auto* ads = root->GetComponent<Norvane::AdsManager>();
    f.Run(0.7f);  // the first failure
    EXPECT_EQ(ads->FailureCount(), 1);
    EXPECT_FLOAT_EQ(ads->NextRetrySeconds(), 2);
    f.Run(2.6f);  // retried after 2 s, failed again
    EXPECT_EQ(ads->FailureCount(), 2);
    EXPECT_FLOAT_EQ(ads->NextRetrySeconds(), 4);
    f.Run(4.6f);  // third failure, next after 8 s
    EXPECT_EQ(ads->FailureCount(), 3);
    EXPECT_FALSE(ads->IsRewardedReady());
    // With 0.5 s per load the failures fall at about 0.5, 3 and 7.5 s, and the load that works
    // ends at 7.5 + 8 + 0.5 = 16 s. The runs add up to 16.5 s by here.
    f.Run(8.6f);
    EXPECT_TRUE(ads->IsRewardedReady());
    EXPECT_EQ(ads->FailureCount(), 0) << "a load that worked starts the count again";

    Time::SetTimeScale(1);
    std::vector<bool> results;
    ads->ShowRewarded([&](bool ok) { results.push_back(ok); });
    f.Run(1);
    // Checked while the video plays: the other ad service would hold the clock at 0 at this point.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    f.Run(2.5f);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST(SettingManager, TwoQuickTapsOnTheVersionOpenTheMediationDebugger) {
    // The limit for a double tap lies somewhere between these two gaps. The later tap of the slow
    // pair opens nothing.
    for (auto [gap, opens] : {std::pair{0.25f, 1}, std::pair{0.35f, 0}}) {
        StartUp f;
        SceneObject* screen = SceneObject::Create("Settings");
        auto* settings = screen->AddComponent<SettingManager>();
        f.Run(0.1f);
        settings->VersionClicked();
        f.Run(gap);
        settings->VersionClicked();
        EXPECT_EQ(MediationDebugger::TimesShown(), opens) << gap;
    }
}

TEST(SettingManager, TheVersionNamesTheSampleOnlyForPlayersInOne) {
    StartUp f;
    EXPECT_EQ(SettingManager::VersionText(), "v0.1  sdk3.2.0");
    // Drops the fixture's "Limit=no" before the player is put into the sample.
    AbTest::Reset();
    AbTest::SetOverride("Limit");
    EXPECT_EQ(SettingManager::VersionText(), "v0.1  sdk3.2.0 (Limit)");
}

TEST(StandIns, CollectionStartsAfterTheDependencyCheckWhateverItsAnswer) {
    StartUp f;
    // The check answers "not available", and collection starts all the same. It is still off right
    // after the component is added, because the start waits for that answer.
    AppAnalytics::SetDependenciesAvailable(false);
    SceneObject::Create("Analytics")->AddComponent<Quorvex::GameUtils::AnalyticsSdkManager>();
    EXPECT_FALSE(AppAnalytics::CollectionEnabled());
    f.Run(0.05f);
    EXPECT_TRUE(AppAnalytics::CollectionEnabled());
}

// Where the consent dialog applies, data privacy opens it with the banner out of the way and passes the new
// answer on; elsewhere it opens the privacy page.
TEST(StandIns, DataPrivacyOpensTheConsentScreenOnlyWhereItApplies) {
    {
        StartUp f(kGameKey, kSecretKey,
                  {.tune = [](AdMediation& m) { m.simulation().consentDialog = ConsentDialogState::Applies; }});
        f.RunUntilLoaded();
        EXPECT_TRUE(Attribution::Started());
        EXPECT_FALSE(f.mediation.HasUserConsent());
        // The answer is set in advance and given by the dialog a frame or so later. That leaves a
        // moment in which the dialog is open and the banner hidden, which the next checks look at.
        ConsentDialog::SetAnswer(true);
        f.ads->DisplayGDPR();
        EXPECT_TRUE(ConsentDialog::IsOpen());
        EXPECT_FALSE(f.placeholder->activeSelf()) << "the banner steps aside";
        f.Run(0.05f);
        EXPECT_FALSE(ConsentDialog::IsOpen());
        EXPECT_TRUE(f.mediation.HasUserConsent());
        EXPECT_TRUE(f.placeholder->activeSelf());
        EXPECT_EQ(f.Lines("consent_dialog").size(), 1u);
    }
    // With the simulation's consent setting left alone the dialog does not apply, so the same call
    // leads to the privacy page.
    StartUp f;
    f.RunUntilLoaded();
    f.ads->DisplayGDPR();
    f.Run(0.05f);
    EXPECT_FALSE(ConsentDialog::IsOpen());
    EXPECT_EQ(f.Lines("privacy_page").size(), 1u);
    EXPECT_TRUE(f.Lines("consent_dialog").empty());
}

/*
 * Plays out the ad service against a simulated mediation: loading, rewarded videos, interstitials,
 * the banner, revenue sums and what may reach the logs. A test builds an AdsFixture, whose options
 * tune the mediation and the service's fields, then moves time on with Run() or RunUntilLoaded()
 * and reads back the service, the mediation, the clock or the analytics lines. The checks sit at
 * chosen moments of a simulated timeline, so the durations passed to Run() belong together. They
 * rest on a load of 0.5 s, a video of about 3 s and an interstitial of about 2 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "AdsFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

using namespace engine;
using Quorvex::GameUtils::AdsManager;

namespace {
// Records the calls of a rewarded request's action.
struct Answers {
    // One entry per call, so a test can tell a request not yet answered (empty) from a refused one
    // ({false}) and from one answered twice (size 2).
    std::vector<bool> calls;
    // The returned function keeps a pointer to this object, so an Answers must stay in place and
    // outlive the request it was handed to.
    std::function<void(bool)> Action() {
        return [this](bool ok) { calls.push_back(ok); };
    }
};
}  // namespace

TEST(AdsManager, StartsTheMediationAndLoadsEveryFormat) {
    AdsFixture f;
    EXPECT_EQ(AdsManager::Get(), f.ads);
    EXPECT_FALSE(f.cover->activeSelf());
    EXPECT_FALSE(f.placeholder->activeSelf());
    EXPECT_FALSE(f.ads->IsRvReady());
    f.RunUntilLoaded();
    EXPECT_TRUE(f.ads->IsRvReady());
    // A single entry means the event was raised once, on the change to ready, without a false at
    // the start.
    EXPECT_EQ(f.readiness, std::vector<bool>{true});
    EXPECT_TRUE(f.ads->IsInterstitial(true));
    EXPECT_TRUE(f.mediation.IsBannerShowing(f.options.banner));
    EXPECT_TRUE(f.placeholder->activeSelf());
    EXPECT_FALSE(f.mediation.IsAgeRestrictedUser());
    EXPECT_FALSE(f.mediation.HasUserConsent()) << "no answer yet counts as no consent";
    EXPECT_FALSE(f.mediation.verboseLogging());
    EXPECT_EQ(f.mediation.userId(), Analytics::InstallId());
}

TEST(AdsManager, PassesTheStoredConsentAndTheVerboseSwitch) {
    // The tune hook is used just to store the answer before the mediation starts, and ignores its
    // argument. Entry 4 of activeLogs is the one that turns the verbose log on; the test of keys
    // and logs below sets it alone.
    AdsFixture f({.activeLogs = {1, 4}, .tune = [](AdMediation&) { Consent::Store(true); }});
    f.RunUntilLoaded();
    EXPECT_TRUE(f.mediation.HasUserConsent());
    EXPECT_TRUE(f.mediation.verboseLogging());
}

TEST(AdsManager, WithoutAdUnitsOrBeforeTheBannerExistsItOnlyLogsNotInit) {
    {
        // Opened before the fixture because the message comes while the service is being set up.
        // The second block does it the other way round, so that its capture holds the HideBanner()
        // message and not one from the start.
        LogCapture log;
        AdsFixture f({.interstitial = "", .rewarded = "", .banner = ""});
        EXPECT_TRUE(log.Contains("[Ads] not init"));
        f.RunUntilLoaded();
        EXPECT_FALSE(f.mediation.IsInitialized());
        Answers answers;
        EXPECT_FALSE(f.ads->ShowRewarded(answers.Action()));
        EXPECT_EQ(answers.calls, std::vector<bool>{false});
        int closed = 0;
        // A refused interstitial still runs its closing action, once and inside the call, so a
        // game that waits for it can go on. The -1 asks for no delay, and true skips the pause
        // between interstitials.
        EXPECT_FALSE(f.ads->ShowInterstitial([&] { ++closed; }, -1, true));
        EXPECT_EQ(closed, 1);
    }
    {
        AdsFixture f;
        LogCapture log;
        f.ads->HideBanner(true);  // the SDK has not answered yet
        EXPECT_TRUE(log.Contains("[Ads] not init"));
        f.RunUntilLoaded();
        // A new capture is needed, as the first one already holds the message and could not show
        // that it is gone.
        LogCapture later;
        f.ads->HideBanner(true);
        EXPECT_FALSE(later.Contains("[Ads] not init"));
        EXPECT_FALSE(f.placeholder->activeSelf());
        // The placeholder has already changed inside the call; the mediation's banner is checked
        // after 0.05 s, which is three frames.
        f.Run(0.05f);
        EXPECT_FALSE(f.mediation.IsBannerShowing(f.options.banner));
        f.ads->HideBanner(false);
        f.Run(0.05f);
        EXPECT_TRUE(f.mediation.IsBannerShowing(f.options.banner));
        EXPECT_TRUE(f.placeholder->activeSelf());
    }
}

TEST(AdsManager, WithNoFillNothingIsOfferedAndRequestsAreAnsweredAtOnce) {
    AdsFixture f({.tune = [](AdMediation& m) {
        m.simulation().rewarded.fillRate = 0;
        m.simulation().interstitial.fillRate = 0;
    }});
    // RunUntilLoaded() waits for ads that cannot come at a fill rate of 0, so a fixed time is run.
    // Ten seconds leave room for several tries with 2 s between them.
    f.Run(10);
    EXPECT_FALSE(f.ads->IsRvReady());
    // No false is raised either: the video was never ready, so there was no change to tell.
    EXPECT_TRUE(f.readiness.empty());
    Answers answers;
    EXPECT_FALSE(f.ads->ShowRewarded(answers.Action()));
    EXPECT_EQ(answers.calls, std::vector<bool>{false});
    EXPECT_FALSE(f.ads->IsInterstitial(true));
    int continued = 0;
    EXPECT_FALSE(f.ads->ShowInterstitial([&] { ++continued; }, -1, true));
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(f.ads->ShowInterstitial({}, -1, false)) << "no action is fine too";
}

TEST(AdsManager, AFailedLoadIsRetriedAfterTwoSecondsOfScaledTime) {
    for (float scale : {1.0f, 0.5f}) {
        // Declared before the fixture, because the failure handler writes to failedAt by reference
        // and must not outlive it.
        std::optional<double> failedAt, readyAt;
        AdsFixture f({.tune = [&](AdMediation& m) {
            m.FailNextLoads(AdFormat::Rewarded, 1);
            m.rewarded.onLoadFailed.Add(
                [&](const std::string&, const AdError&) { failedAt = Time::unscaledTimeAsDouble(); });
        }});
        Time::SetTimeScale(scale);
        // The limit of 600 frames, 10 s, lets a retry that never comes end in the assertion below
        // instead of an endless loop.
        for (int frame = 0; frame < 600 && !readyAt; ++frame) {
            f.engine.Step(1.0 / 60);
            if (f.ads->IsRvReady()) readyAt = Time::unscaledTimeAsDouble();
        }
        ASSERT_TRUE(failedAt && readyAt) << scale;
        // The retry waits 2 s of game time, then the load takes its 0.5 s of real time.
        EXPECT_NEAR(*readyAt - *failedAt, 2.0 / scale + 0.5, 2.5 / 60) << scale;
    }
}

TEST(AdsManager, AWatchedVideoRewardsAtTheCloseAndStopsTheGameClockMeanwhile) {
    AdsFixture f;
    f.RunUntilLoaded();
    // A scale other than 1 shows that the close puts back the value found at the start of the
    // video, not a fixed 1.
    Time::SetTimeScale(0.8f);
    Answers answers;
    ASSERT_TRUE(f.ads->ShowRewarded(answers.Action()));
    f.Run(0.1f);
    EXPECT_TRUE(f.ads->rewardedVisible);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(answers.calls.empty());
    const float gameTime = Time::time();
    // 2.6 s into the video it still plays; the 0.6 s run further down carries it past its end at
    // about 3 s.
    f.Run(2.5f);
    EXPECT_EQ(Time::time(), gameTime) << "the game clock stands still during the video";
    EXPECT_TRUE(answers.calls.empty()) << "the reward waits for the close";
    f.Run(0.6f);
    EXPECT_EQ(answers.calls, std::vector<bool>{true});
    EXPECT_FALSE(f.ads->rewardedVisible);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
    EXPECT_FALSE(f.ads->IsRvReady());
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(f.readiness, (std::vector<bool>{true, false}));
    f.Run(0.6f);  // reloaded after the close
    EXPECT_EQ(f.readiness, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(answers.calls.size(), 1u);
}

TEST(AdsManager, AVideoClosedEarlyGrantsNothing) {
    AdsFixture f({.tune = [](AdMediation& m) { m.SetHeadlessPolicy({AdViewerChoice::CloseEarly, 1.0f}); }});
    f.RunUntilLoaded();
    Answers answers;
    ASSERT_TRUE(f.ads->ShowRewarded(answers.Action()));
    // The viewer leaves after 1 s, so at 1.2 s the answer is in while the 0.5 s reload is still
    // under way. That is why readiness ends in false here. The 5 s run after it shows that no
    // second answer follows.
    f.Run(1.2f);
    EXPECT_EQ(answers.calls, std::vector<bool>{false});
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(f.readiness, (std::vector<bool>{true, false}));
    f.Run(5);
    EXPECT_EQ(answers.calls.size(), 1u);
}

TEST(AdsManager, AVideoThatFailsToDisplayNeverCallsTheActionAndDropsReadiness) {
    AdsFixture f;
    f.RunUntilLoaded();
    f.mediation.FailNextDisplays(AdFormat::Rewarded);
    Answers answers;
    // True means that the request was accepted, not that a video was seen: the display fails
    // afterwards. The action is then dropped without a true or a false, so a caller cannot count
    // on an answer after a true.
    EXPECT_TRUE(f.ads->ShowRewarded(answers.Action()));
    f.Run(0.1f);
    EXPECT_FALSE(f.ads->IsRvReady());
    EXPECT_EQ(f.readiness, (std::vector<bool>{true, false}));
    EXPECT_FALSE(f.ads->rewardedVisible);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    f.Run(0.6f);  // reloaded at once
    EXPECT_TRUE(f.ads->IsRvReady());
    // A later video closes normally: the dropped request must not be answered by it.
    Answers later;
    ASSERT_TRUE(f.ads->ShowRewarded(later.Action()));
    f.Run(3.3f);
    EXPECT_TRUE(answers.calls.empty());
    EXPECT_EQ(later.calls, std::vector<bool>{true});
}

TEST(AdsManager, RewardedCloseRestartsTheInterstitialPauseOnlyWhenAsked) {
    struct Case {
        bool configReset, overrideReset, restarts;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
        // The interval of 2 s is shorter than the video of about 3 s, and the pause counts real
        // time. Without a restart it has therefore run out by the close, which makes the two
        // outcomes easy to tell apart.
        AdsFixture f({.interstitialInterval = 2, .rewardedResetDelay = c.configReset, .fields = [&](AdsManager& a) {
                          a.rewardedResetDelayOverride = c.overrideReset;
                      }});
        f.RunUntilLoaded();
        ASSERT_TRUE(f.ads->ShowRewarded({}));
        f.Run(3.3f);
        ASSERT_FALSE(f.ads->rewardedVisible);
        // Restarted at about 3 s and read at 3.3 s, the pause has some 1.7 of its 2 s left. Either
        // flag alone is enough to restart it.
        if (c.restarts) EXPECT_GT(f.ads->delayInterstitial, 1.5f) << c.configReset << c.overrideReset;
        else EXPECT_LE(f.ads->delayInterstitial, 0.0f) << c.configReset << c.overrideReset;
    }
}

TEST(AdsManager, InterstitialsArePacedOnRealTimeAndForceOverridesThePause) {
    AdsFixture f;  // 5 s between interstitials
    EXPECT_FLOAT_EQ(f.ads->delayInterstitial, 5.0f);
    f.RunUntilLoaded();
    Time::SetTimeScale(0);  // the pause counts real time
    int refused = 0;
    EXPECT_FALSE(f.ads->IsInterstitial(false));
    EXPECT_FALSE(f.ads->ShowInterstitial([&] { ++refused; }, -1, false));
    EXPECT_EQ(refused, 1);
    // The time spent loading already counted towards the 5 s, so 4.4 s more are enough, even with
    // the game clock at 0.
    f.Run(4.4f);
    EXPECT_TRUE(f.ads->IsInterstitial(false));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Time::SetTimeScale(1);

    int closed = 0;
    ASSERT_TRUE(f.ads->ShowInterstitial([&] { ++closed; }, -1, false));
    EXPECT_FALSE(f.cover->activeSelf()) << "no cover without a delay";
    // Force skips the pause, but it cannot stand in for a loaded ad.
    EXPECT_FALSE(f.ads->IsInterstitial(true)) << "the loaded one is taken";
    f.Run(1.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "interstitials leave the clock alone";
    EXPECT_EQ(closed, 0);
    // 2.2 s after the show the ad has been closed for about 0.2 s, so the new pause stands near
    // 4.8 s, inside the tolerance of 0.3.
    f.Run(1.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(f.ads->delayInterstitial, 5.0f, 0.3f) << "the pause restarts at the close";
    f.Run(0.6f);
    // An ad is loaded again by now, so this refusal comes from the pause alone. The next call
    // differs from it just in the force flag and goes through.
    EXPECT_FALSE(f.ads->ShowInterstitial({}, -1, false));
    EXPECT_TRUE(f.ads->ShowInterstitial({}, -1, true));
}

TEST(AdsManager, TheOverrideReplacesTheConfiguredPause) {
    // Zero is a real override that means no pause at all; it does not fall back to the configured
    // 5 s.
    AdsFixture f({.fields = [](AdsManager& a) { a.delayInterstitialOverride = 0; }});
    EXPECT_EQ(f.ads->GetInterstitialDelay(), 0.0f);
    f.RunUntilLoaded();
    EXPECT_TRUE(f.ads->IsInterstitial(false));
}

TEST(AdsManager, ADelayedInterstitialShowsItsCoverUntilTheClose) {
    AdsFixture f({.fields = [](AdsManager& a) { a.delayInterstitialOverride = 0; }});
    f.RunUntilLoaded();
    int closed = 0;
    // The cover goes up inside the call, before the delay starts to run. The ad follows at 1 s and
    // lasts about 2 s, so it is over by the last check at 3.2 s.
    ASSERT_TRUE(f.ads->ShowInterstitial([&] { ++closed; }, 1.0f, false));
    EXPECT_TRUE(f.cover->activeSelf());
    f.Run(0.9f);
    EXPECT_FALSE(f.mediation.IsShowingFullScreenAd()) << "waits its delay of game time";
    f.Run(0.2f);
    EXPECT_TRUE(f.mediation.IsShowingFullScreenAd());
    f.Run(2.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(f.cover->activeSelf());
}

TEST(AdsManager, AnInterstitialThatFailsToDisplayTakesItsCoverDownAndReloads) {
    AdsFixture f({.fields = [](AdsManager& a) { a.delayInterstitialOverride = 0; }});
    f.RunUntilLoaded();
    f.mediation.FailNextDisplays(AdFormat::Interstitial);
    int continued = 0;
    // The display fails after the 0.5 s delay. Unlike a rewarded request, this one still runs its
    // action, so the game continues although no ad was seen; the reload then needs another 0.5 s.
    ASSERT_TRUE(f.ads->ShowInterstitial([&] { ++continued; }, 0.5f, false));
    f.Run(0.6f);
    EXPECT_FALSE(f.cover->activeSelf());
    EXPECT_EQ(continued, 1);
    f.Run(0.6f);
    EXPECT_TRUE(f.ads->IsInterstitial(false));
}

// ---------------------------------------------------------------- revenue

namespace {
// Has to match the key built by the service letter for letter. It begins with the format and the
// ad source that the revenue event also carries.
const char* kRewardedKey = "REWARDED_HouseAds_US";

// Reads the events back from the analytics lines and keeps just their parameters, in the order
// they were written.
std::vector<nlohmann::json> Impressions(const AdsFixture& f) {
    std::vector<nlohmann::json> out;
    for (auto& line : f.AnalyticsLines())
        if (line["event"] == "ad_impression") out.push_back(line["params"]);
    return out;
}
// Needs a loaded video and leaves the next one loaded, so calls can follow one another. A failed
// ASSERT_TRUE returns from this helper but not from the test that called it.
void WatchOne(AdsFixture& f) {
    ASSERT_TRUE(f.ads->ShowRewarded({}));
    f.Run(3.3f);
    f.Run(0.6f);  // the next one loads
}
}  // namespace

TEST(AdsManager, SmallRevenueWaitsUntilItReachesTheThresholdThenReportsTheSum) {
    // The sums run 0.00004, 0.00008 and 0.00012, so the third video is the first to pass the
    // threshold of 0.0001 and reports all three at once. The banner is left out because its own
    // impressions would add revenue too.
    AdsFixture f({.banner = "", .tune = [](AdMediation& m) { m.simulation().rewarded.revenue = 0.00004; }});
    f.RunUntilLoaded();
    WatchOne(f);
    EXPECT_TRUE(Impressions(f).empty());
    EXPECT_DOUBLE_EQ(f.ads->PendingRevenue().at(kRewardedKey), 0.00004);
    WatchOne(f);
    EXPECT_TRUE(Impressions(f).empty());
    WatchOne(f);
    const auto reported = Impressions(f);
    ASSERT_EQ(reported.size(), 1u);
    const nlohmann::json& p = reported[0];
    EXPECT_EQ(p["ad_platform"], AdMediation::kPlatformName);
    EXPECT_EQ(p["ad_source"], "HouseAds");
    EXPECT_EQ(p["ad_unit_name"], f.options.rewarded);
    EXPECT_EQ(p["ad_format"], "REWARDED");
    EXPECT_NEAR(p["value"].get<double>(), 0.00012, 1e-12);
    EXPECT_EQ(p["currency"], "USD");
    EXPECT_EQ(p.size(), 6u);
    // Reporting removes the entry instead of setting it to 0, while the impression list below
    // keeps all three videos, reported or not.
    EXPECT_FALSE(f.ads->PendingRevenue().count(kRewardedKey));
    EXPECT_EQ(f.ads->Impressions(AdFormat::Rewarded).size(), 3u);
    EXPECT_STREQ(AdsManager::ImpressionListName(AdFormat::Rewarded), "ads_rewarded");
}

TEST(AdsManager, TheThresholdIsInclusiveAndKeysAreKeptApart) {
    struct Case {
        double revenue;
        bool reported;
    };
    // A single video that earns exactly 0.0001 is reported; 0.0000999 stays pending.
    for (const Case& c : {Case{0.0001, true}, Case{0.0000999, false}}) {
        AdsFixture f({.banner = "", .tune = [&](AdMediation& m) { m.simulation().rewarded.revenue = c.revenue; }});
        f.RunUntilLoaded();
        WatchOne(f);
        EXPECT_EQ(Impressions(f).size(), c.reported ? 1u : 0u) << c.revenue;
    }
    // Banner revenue gathers under its own key and does not add to the rewarded sum.
    AdsFixture f({.tune = [](AdMediation& m) { m.simulation().rewarded.revenue = 0.00005; }});
    f.RunUntilLoaded();
    WatchOne(f);
    EXPECT_TRUE(Impressions(f).empty());
    // Even added together, 0.00004 and 0.00005 stay below 0.0001, so the missing report proves
    // little. These two lookups are what show the sums apart.
    EXPECT_DOUBLE_EQ(f.ads->PendingRevenue().at("BANNER_HouseAds_US"), 0.00004);
    EXPECT_DOUBLE_EQ(f.ads->PendingRevenue().at(kRewardedKey), 0.00005);
}

TEST(AdsManager, ThePendingTableIsSavedAfterEachImpressionAndReadAtStart) {
    {
        AdsFixture f({.banner = "",
                      .revenueTable = R"({"pending":{"REWARDED_HouseAds_US":0.00009,"INTER_HouseAds_US":"bad"}})",
                      .tune = [](AdMediation& m) { m.simulation().rewarded.revenue = 0.00002; }});
        f.RunUntilLoaded();
        EXPECT_EQ(f.ads->PendingRevenue().size(), 1u) << "only numbers are taken from the file";
        WatchOne(f);
        const auto reported = Impressions(f);
        ASSERT_EQ(reported.size(), 1u);
        // The 0.00009 read from the file and the 0.00002 of this video make 0.00011, which passes
        // the threshold. The saved table is then empty again.
        EXPECT_NEAR(reported[0]["value"].get<double>(), 0.00011, 1e-12);
        EXPECT_EQ(nlohmann::json::parse(f.ReadData(AdsManager::kRevenueFile))["pending"], nlohmann::json::object());
    }
    AdsFixture f({.banner = "", .tune = [](AdMediation& m) { m.simulation().rewarded.revenue = 0.00003; }});
    f.RunUntilLoaded();
    WatchOne(f);
    const auto saved = nlohmann::json::parse(f.ReadData(AdsManager::kRevenueFile));
    EXPECT_NEAR(saved["pending"][kRewardedKey].get<double>(), 0.00003, 1e-12);
}

// ---------------------------------------------------------------- secrets

TEST(AdsManager, KeysAndAdUnitsNeverReachTheLogAndTheKeyNeverReachesTheDataFolder) {
    // Opened before the fixture so that the lines written while the service starts are searched
    // too.
    LogCapture log;
    AdsOptions o;
    o.activeLogs = {4};  // the mediation's verbose log on
    o.tune = [](AdMediation& m) {
        m.FailNextLoads(AdFormat::Rewarded, 1);
        m.FailNextLoads(AdFormat::Interstitial, 1, AdErrorCode::NetworkTimeout);
    };
    {
        AdsFixture f(o);
        // The first loads of both formats fail. The 2 s pause and a second load of 0.5 s fit into
        // this time, so WatchOne() finds a video ready.
        f.Run(3.5f);  // failures, retries, loads, the banner
        WatchOne(f);
        f.mediation.FailNextDisplays(AdFormat::Rewarded);
        f.ads->ShowRewarded({});
        f.Run(1);
        f.ads->ShowInterstitial({}, -1, true);
        f.Run(2.5f);
        f.ads->HideBanner(true);
        f.Run(0.1f);

        // These three checks come first because the searches below would also pass on an empty log
        // or with no events at all.
        ASSERT_GE(Impressions(f).size(), 2u);
        EXPECT_TRUE(log.Contains("[Ads] ")) << "the service did log";
        EXPECT_TRUE(log.Contains("[AdMediation] ")) << "the verbose log did run";
        for (auto& [level, line] : log.Lines()) {
            EXPECT_EQ(line.find(o.sdkKey), std::string::npos) << line;
            for (const std::string& unit : {o.interstitial, o.rewarded, o.banner})
                EXPECT_EQ(line.find(unit), std::string::npos) << line;
        }
        // Analytics carries the ad unit only where the revenue event names it.
        for (nlohmann::json line : f.AnalyticsLines()) {
            // The loop variable is a copy, so erasing the one permitted mention leaves the rest of
            // the line to be searched.
            line["params"].erase("ad_unit_name");
            const std::string text = line.dump();
            EXPECT_EQ(text.find(o.sdkKey), std::string::npos);
            for (const std::string& unit : {o.interstitial, o.rewarded, o.banner})
                EXPECT_EQ(text.find(unit), std::string::npos) << text;
        }
        // Searched for the key alone, since the revenue events in this folder name the ad unit on
        // purpose.
        for (auto& entry : std::filesystem::directory_iterator(f.dir / "data"))
            EXPECT_EQ(f.ReadData(entry.path().filename().string()).find(o.sdkKey), std::string::npos) << entry.path();
    }
    // A malformed key: the mediation refuses it without quoting it.
    AdsOptions bad;
    // A long run of one letter lets the search for 20 of them in a row catch a shortened quote of
    // the key as well as a full one.
    bad.sdkKey = std::string(85, 'S') + "!";
    LogCapture refused;
    AdsFixture f(bad);
    f.Run(1);
    EXPECT_FALSE(f.mediation.IsInitialized());
    EXPECT_TRUE(refused.Contains("the SDK key is not valid"));
    for (auto& [level, line] : refused.Lines()) EXPECT_EQ(line.find(std::string(20, 'S')), std::string::npos) << line;
}

TEST(AdsManager, TheSpinnerTurnsWithGameTime) {
    AdsFixture f;
    f.Run(1.0f / 3);  // 20 frames: -90 degrees
    // A turn of -90 degrees about z takes the x axis to -y, hence the expected (0, -1). Over a
    // third of a second that is 270 degrees per second.
    const glm::vec3 x = f.loader->transform().localRotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(x.x, 0, 1e-3);
    EXPECT_NEAR(x.y, -1, 1e-3);
    Time::SetTimeScale(0);
    const glm::quat before = f.loader->transform().localRotation();
    f.Run(0.5f);
    EXPECT_EQ(f.loader->transform().localRotation(), before);
}

TEST(AdsManager, AServiceMadeAgainPicksUpTheRunningMediation) {
    AdsFixture f;
    f.RunUntilLoaded();
    SceneObject::Destroy(f.root);
    f.Run(0.05f);
    f.readiness.clear();
    f.MakeService();
    // Three frames are far less than the 0.5 s of a load, so the new service must have read the
    // state of ads that were already loaded instead of waiting for a load event.
    f.Run(0.05f);
    EXPECT_TRUE(f.ads->IsRvReady());
    EXPECT_EQ(f.readiness, std::vector<bool>{true});
    EXPECT_TRUE(f.ads->IsInterstitial(true));
    EXPECT_TRUE(f.placeholder->activeSelf());
    Answers answers;
    ASSERT_TRUE(f.ads->ShowRewarded(answers.Action()));
    f.Run(3.3f);
    EXPECT_EQ(answers.calls, std::vector<bool>{true});
}

TEST(AdsManager, LosingTheServiceMidVideoGivesTheClockBack) {
    AdsFixture f;
    f.RunUntilLoaded();
    Time::SetTimeScale(0.7f);
    ASSERT_TRUE(f.ads->ShowRewarded({}));
    // The video is still playing when the service goes, so no close will come to restore the
    // clock; removing the service has to do it.
    f.Run(0.2f);
    ASSERT_EQ(Time::timeScale(), 0.0f);
    SceneObject::Destroy(f.root);
    f.Run(0.05f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.7f);
    EXPECT_EQ(AdsManager::Get(), nullptr);
}

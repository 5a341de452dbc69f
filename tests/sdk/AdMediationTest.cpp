/*
 * Runs the simulated ad mediation through starting, loading, showing and closing ads, and checks
 * which answers arrive and in what order. Mediation owns the engine, sets up quick loads, starts
 * the SDK and writes the callbacks into heard; Overlay builds on it with a screen and a scripted
 * finger for the windowed presentation. Answers come from stepping the engine, so a test makes a
 * call, runs long enough for the delay and then compares heard. Several tests stop the game clock
 * to show that the ad timers do not follow it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Screen.h"
#include "platform/sdk/AdMediation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
// Has 86 characters, the length that IsValidSdkKey accepts; the first test shows 85 being refused.
const std::string kKey(86, 'k');
const std::string kUnit = "0123456789abcdef";

// A started mediation with quick, certain loads; every answer is written down in order.
struct Mediation {
    // Declared before the reference to the mediation, so the engine is built first and is still
    // alive when the other members go.
    Engine engine;
    AdMediation& ads = AdMediation::Get();
    std::vector<std::string> heard;

    explicit Mediation(AdPresentation presentation = AdPresentation::Headless) {
        AdSimulation sim;
        sim.initSeconds = 0.1f;
        // Half a second to load, always filled, three seconds long and 0.01 of revenue; the
        // interstitial below uses the same order. The waits in the tests are picked just under or
        // over these times.
        sim.rewarded = {0.5f, 1.0f, 3.0f, 0.01};
        sim.interstitial = {0.5f, 1.0f, 2.0f, 0.005};
        sim.networks = {"HouseAds"};
        ads.SetSimulation(sim);
        ads.SetPresentation(presentation);
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) {
            const std::string name = f == AdFormat::Rewarded ? "rewarded" : "interstitial";
            auto& e = ads.EventsOf(f);
            // The handlers capture this, so the struct must stay where it was built while the
            // mediation can still call them.
            e.onLoaded.Add([this, name](const AdInfo&) { heard.push_back(name + " loaded"); });
            e.onLoadFailed.Add([this, name](const std::string&, const AdError& err) {
                heard.push_back(name + " failed: " + err.message);
            });
            e.onDisplayed.Add([this, name](const AdInfo&) { heard.push_back(name + " displayed"); });
            e.onDisplayFailed.Add(
                [this, name](const AdError&, const AdInfo&) { heard.push_back(name + " display failed"); });
            e.onRevenuePaid.Add([this, name](const AdInfo&) { heard.push_back(name + " revenue"); });
            e.onHidden.Add([this, name](const AdInfo&) { heard.push_back(name + " hidden"); });
        }
        ads.onRewardReceived.Add([this](const AdReward&, const AdInfo&) { heard.push_back("reward"); });
        ads.Initialize(kKey, "player");
        // Twelve frames are enough for the 0.1 s start, so a test begins with an initialised SDK.
        Run(0.2f);
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product such as 26.99 still gives 27 frames
        // and not 26.
        const int frames = static_cast<int>(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60);
    }
    void LoadRewarded() {
        ads.LoadRewardedAd(kUnit);
        Run(0.6f);
        // A failed ASSERT leaves only this helper, and the calling test goes on. Clearing heard
        // afterwards means that a test sees just what follows the load.
        ASSERT_TRUE(ads.IsRewardedAdReady(kUnit));
        heard.clear();
    }
};
}  // namespace

TEST(AdMediation, StartsOnlyWithAWellFormedKeyAndNeverLogsIt) {
    EXPECT_TRUE(AdMediation::IsValidSdkKey(std::string(43, 'a') + std::string(42, 'Z') + "-"));
    EXPECT_FALSE(AdMediation::IsValidSdkKey(std::string(85, 'a')));
    EXPECT_FALSE(AdMediation::IsValidSdkKey(std::string(85, 'a') + "!"));

    Engine engine;
    LogCapture log;
    AdMediation& ads = AdMediation::Get();
    ads.SetVerboseLogging(true);
    std::vector<bool> answers;
    ads.onSdkInitialized.Add([&](const AdSdkConfiguration& c) { answers.push_back(c.initialized); });
    const std::string badKey = std::string(79, 'q') + "secret!";  // the right length, one bad character
    ads.Initialize(badKey, "player");
    EXPECT_TRUE(answers.empty()) << "the answer never comes inside the call";
    engine.StepFrames(30);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(log.Contains("[AdMediation] the SDK key is not valid"));
    // The rejected key ends in "secret!", so finding that word in a line would mean the key had
    // been written out, even with verbose logging on.
    for (auto& [level, line] : log.Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;

    // Loads before a successful start are refused with an answer, not ignored.
    std::vector<std::string> failures;
    ads.rewarded.onLoadFailed.Add([&](const std::string&, const AdError& e) { failures.push_back(e.message); });
    ads.LoadRewardedAd(kUnit);
    engine.StepFrames(2);
    EXPECT_EQ(failures, std::vector<std::string>{"the SDK is not initialised"});
}

TEST(AdMediation, LoadsAnswerAfterTheirDelayWithTheFillRate) {
    Mediation m;
    m.ads.LoadRewardedAd(kUnit);
    // 27 frames are 0.45 s, just short of the 0.5 s load; the six frames added next bring it to
    // 0.55 s.
    m.Run(0.45f);
    EXPECT_FALSE(m.ads.IsRewardedAdReady(kUnit));
    m.Run(0.1f);
    EXPECT_TRUE(m.ads.IsRewardedAdReady(kUnit));
    EXPECT_EQ(m.heard, std::vector<std::string>{"rewarded loaded"});

    // The delay is real time: a stopped game clock does not hold a load back.
    Time::SetTimeScale(0);
    m.ads.simulation().interstitial.fillRate = 0;
    m.heard.clear();
    m.ads.LoadInterstitial(kUnit);
    m.Run(0.6f);
    EXPECT_EQ(m.heard, std::vector<std::string>{"interstitial failed: no fill"});

    // Injected failures come first and carry their code; then the fill rate decides again.
    m.ads.simulation().interstitial.fillRate = 1;
    // Applies to one load only, so the second request below goes back to the fill rate of 1 and
    // succeeds.
    m.ads.FailNextLoads(AdFormat::Interstitial, 1, AdErrorCode::NetworkTimeout);
    m.heard.clear();
    m.ads.LoadInterstitial(kUnit);
    m.Run(0.6f);
    m.ads.LoadInterstitial(kUnit);
    m.Run(0.6f);
    EXPECT_EQ(m.heard, (std::vector<std::string>{"interstitial failed: network timeout", "interstitial loaded"}));
}

TEST(AdMediation, AFillRateBetweenGivesSomeOfEach) {
    Mediation m;
    m.ads.simulation().interstitial.fillRate = 0.5f;
    int filled = 0;
    for (int i = 0; i < 40; ++i) {
        m.ads.LoadInterstitial(kUnit);
        m.Run(0.6f);
        // A filled ad has to be shown and run past its 2 s, otherwise the next round would find
        // the old ad still ready and count it again.
        if (m.ads.IsInterstitialReady(kUnit)) {
            ++filled;
            m.ads.ShowInterstitial(kUnit);
            m.Run(2.2f);
        }
    }
    // About 20 of 40 loads should fill. The wide bounds accept 9 to 31, so the test rules out a
    // rate stuck near 0 or 1 without depending on an exact draw.
    EXPECT_GT(filled, 8);
    EXPECT_LT(filled, 32);
}

TEST(AdMediation, HeadlessPolicyDecidesHowAShownAdEnds) {
    struct Case {
        AdViewerChoice choice;
        float runSeconds;
        std::vector<std::string> heard;
    };
    // The three cases run past the full 3 s even when the ad ends sooner, so a reward or a second
    // ending that came late would also land in heard. Closing early still pays revenue, because
    // that comes with the display and not with the end.
    const std::vector<Case> cases = {
        {AdViewerChoice::WatchFully, 3.2f, {"rewarded displayed", "rewarded revenue", "reward", "rewarded hidden"}},
        {AdViewerChoice::CloseEarly, 3.2f, {"rewarded displayed", "rewarded revenue", "rewarded hidden"}},
        {AdViewerChoice::FailToDisplay, 3.2f, {"rewarded display failed"}},
    };
    for (const Case& c : cases) {
        // A new engine and mediation for each case, so no ad, policy or answer carries over.
        Mediation m;
        m.LoadRewarded();
        m.ads.SetHeadlessPolicy({c.choice, 1.0f});
        m.ads.ShowRewardedAd(kUnit, "Shop");
        EXPECT_FALSE(m.ads.IsRewardedAdReady(kUnit)) << "a shown ad is spent";
        m.Run(c.runSeconds);
        EXPECT_EQ(m.heard, c.heard) << static_cast<int>(c.choice);
        EXPECT_FALSE(m.ads.IsShowingFullScreenAd());
    }
}

TEST(AdMediation, ClosingEarlyEndsAtTheChosenMomentOnRealTime) {
    Mediation m;
    m.LoadRewarded();
    m.ads.SetHeadlessPolicy({AdViewerChoice::CloseEarly, 1.0f});
    Time::SetTimeScale(0);
    m.ads.ShowRewardedAd(kUnit);
    // With the game clock stopped, the ad is still up at 0.9 s and gone at 1.1 s, on either side
    // of the chosen 1 s.
    m.Run(0.9f);
    EXPECT_TRUE(m.ads.IsShowingFullScreenAd());
    m.Run(0.2f);
    EXPECT_FALSE(m.ads.IsShowingFullScreenAd());
    EXPECT_EQ(m.heard.back(), "rewarded hidden");
}

TEST(AdMediation, ShowingWithoutAReadyAdOrOverAnotherFailsToDisplay) {
    Mediation m;
    m.ads.ShowInterstitial(kUnit);
    m.Run(0.05f);
    EXPECT_EQ(m.heard, std::vector<std::string>{"interstitial display failed"});

    // This load shares the 0.6 s that LoadRewarded runs, so both ads are ready afterwards. The
    // clear inside LoadRewarded also drops the failure heard above.
    m.ads.LoadInterstitial(kUnit);
    m.LoadRewarded();
    m.ads.ShowRewardedAd(kUnit);
    // Asked for in the same frame as the rewarded ad, with no step between, so the refusal must
    // rest on the show call itself and not on a later display.
    m.ads.ShowInterstitial(kUnit);
    m.Run(0.05f);
    EXPECT_EQ(m.heard,
              (std::vector<std::string>{"interstitial display failed", "rewarded displayed", "rewarded revenue"}));
    // The refused ad is spent, so a new load can replace it.
    EXPECT_FALSE(m.ads.IsInterstitialReady(kUnit));
}

TEST(AdMediation, InjectedDisplayFailureSpendsTheAd) {
    Mediation m;
    m.LoadRewarded();
    m.ads.FailNextDisplays(AdFormat::Rewarded);
    m.ads.ShowRewardedAd(kUnit);
    m.Run(3.5f);
    EXPECT_EQ(m.heard, std::vector<std::string>{"rewarded display failed"});
    // The injected failure counted for one display and used up the ad, so a new load is needed
    // before the second show, which then runs to its end.
    m.ads.LoadRewardedAd(kUnit);
    m.Run(0.6f);
    m.ads.ShowRewardedAd(kUnit);
    m.Run(3.5f);
    EXPECT_EQ(m.heard.back(), "rewarded hidden");
}

// ---------------------------------------------------------------- the overlay of a windowed run

namespace {
struct Overlay : Mediation {
    // The base is constructed first, so its engine already exists when the scripted finger is
    // added to the input system.
    ScriptedInput& input = engine.System<InputSystem>().AddSource<ScriptedInput>();
    Overlay() : Mediation(AdPresentation::Overlay) {
        Screen::SetSize(720, 1280);
        Screen::ClearSafeArea();
    }
    // The close control sits at the top right: 95 and 165 canvas units in from the corner.
    void TapClose() {
        // y grows upward here, so 1280 - 165 = 1115 lies near the top. At 720 x 1280 a canvas unit
        // is taken as one pixel; another screen size would need other numbers.
        const glm::vec2 at{720 - 95, 1280 - 165};
        input.Press(Time::frameCount() + 1, at).Release(Time::frameCount() + 2, at);
        // Press and release take two frames, and the third leaves time for the closing to be
        // handled.
        Run(3.0f / 60);
    }
    Text* Find(const char* name) const {
        SceneObject* root = ads.fullScreenOverlay();
        // Without an overlay the loop runs over an empty list and the result is null. A found
        // pointer is good only as long as the overlay exists, so look it up again after closing.
        for (Text* t : root ? root->GetComponentsInChildren<Text>() : std::vector<Text*>{})
            if (t->gameObject().name() == name) return t;
        return nullptr;
    }
};
}  // namespace

TEST(AdMediation, OverlayCountsDownOnRealTimeAndClosingBeforeTheEndGivesNoReward) {
    Overlay o;
    // A canvas of the game, so the overlay has something to cover.
    SceneObject* game = SceneObject::Create("GameCanvas");
    game->AddComponent<RectTransform>();
    game->AddComponent<Canvas>()->sortingOrder = 500;
    o.LoadRewarded();
    Time::SetTimeScale(0);  // as the game does during a rewarded video
    o.ads.ShowRewardedAd(kUnit);
    o.Run(1.05f);
    SceneObject* overlay = o.ads.fullScreenOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->scene(), &o.engine.persistentScene()) << "a scene load must not take the ad away";
    EXPECT_GT(overlay->GetComponent<Canvas>()->sortingOrder, 500);
    ASSERT_NE(o.Find("Countdown"), nullptr);
    // After 1.05 s of a 3 s video 1.95 s are left, which shows as 2.
    EXPECT_EQ(o.Find("Countdown")->text, "Reward in 2");
    EXPECT_EQ(o.Find("Label")->text, "Skip");

    o.TapClose();
    EXPECT_EQ(o.heard, (std::vector<std::string>{"rewarded displayed", "rewarded revenue", "rewarded hidden"}));
    o.Run(0.05f);
    EXPECT_EQ(o.ads.fullScreenOverlay(), nullptr);
}

TEST(AdMediation, OverlayWatchedToTheEndRewardsAndWaitsForTheClose) {
    Overlay o;
    o.LoadRewarded();
    o.ads.SetHeadlessPolicy({AdViewerChoice::FailToDisplay, 0});  // a player is watching: the policy has no say
    o.ads.ShowRewardedAd(kUnit);
    // Past the 3 s the reward is in, but the ad still counts as showing: with an overlay the end
    // of the video does not close it, only the tap does.
    o.Run(3.2f);
    EXPECT_EQ(o.heard, (std::vector<std::string>{"rewarded displayed", "rewarded revenue", "reward"}));
    EXPECT_TRUE(o.ads.IsShowingFullScreenAd());
    EXPECT_EQ(o.Find("Countdown")->text, "Reward earned");
    EXPECT_EQ(o.Find("Label")->text, "Close");
    o.TapClose();
    EXPECT_EQ(o.heard.back(), "rewarded hidden");
}

TEST(AdMediation, BannerStripSitsAtTheBottomWhileShownAndPaysOncePerRefresh) {
    Overlay o;
    o.ads.simulation().bannerRefreshSeconds = 2;
    int paid = 0;
    o.ads.banner.onRevenuePaid.Add([&](const AdInfo& ad) {
        ++paid;
        EXPECT_EQ(ad.placement, "Bottom");
    });
    o.ads.CreateBanner(kUnit, BannerPosition::BottomCenter);
    // Set before the banner is shown, so the revenue handler already finds this placement on the
    // first payment.
    o.ads.SetBannerPlacement(kUnit, "Bottom");
    o.Run(1.1f);
    EXPECT_EQ(o.ads.bannerOverlay(), nullptr) << "loaded but not shown";
    EXPECT_EQ(paid, 0);
    o.ads.ShowBanner(kUnit);
    o.Run(0.05f);
    ASSERT_NE(o.ads.bannerOverlay(), nullptr);
    EXPECT_TRUE(o.ads.IsBannerShowing(kUnit));
    // The strip is the first child of the overlay. Its anchors below run from (0, 0) to (1, 0),
    // the full width along the bottom edge.
    auto* strip = o.ads.bannerOverlay()->transform().GetChild(0)->gameObject().GetComponent<RectTransform>();
    EXPECT_EQ(strip->anchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(strip->anchorMax(), glm::vec2(1, 0));
    EXPECT_EQ(paid, 1);
    o.Run(3.2f);  // refreshed once: 2 s, then a 1 s load
    EXPECT_EQ(paid, 2);
    o.ads.HideBanner(kUnit);
    o.Run(0.05f);
    EXPECT_EQ(o.ads.bannerOverlay(), nullptr);
    // Longer than a refresh and a load together, 2 s + 1 s, so a banner that kept refreshing would
    // have paid again.
    o.Run(5);
    EXPECT_EQ(paid, 2) << "a hidden banner neither refreshes nor pays";
}

/*
 * Takes the rewarded video buttons from tap to grant, and checks the rules that grey them out or
 * hide them. A test waits for a loaded video with RunUntilLoaded, taps the button in code, and
 * runs the clock about 3.5 seconds so that the ad can finish. It then reads the save record, the
 * panel's active state and the captured event lines, where "ad" tells how the video ended and
 * "grant" what was paid. The later tests cover the level rules, the controllers that show or hide
 * buttons, and the store's upgrade button.
 */
#include <gtest/gtest.h>

#include <functional>

#include "OffersFixture.h"
#include "framework/UpgradeButton.h"
#include "framework/UpgradeData.h"
#include "offers/RvBulletCapacity.h"
#include "offers/RvDoublegunButtonController.h"
#include "offers/RvEvoBullet.h"
#include "offers/RvEvoTarget.h"
#include "offers/RvFreeBulletUpgradeButtonController.h"
#include "offers/RvGateLevel.h"
#include "offers/RvGlove.h"
#include "offers/RvPermaNewGun.h"
#include "offers/RvRewardMultiplier.h"
#include "offers/RvUpgrade.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "weapons/GunManager.h"
#include "weapons/ItemManager.h"

using namespace engine;
using BaseAssets::BA;

namespace {
// An offer panel holding the button T with its greyed-out picture.
template <class T> struct OfferPanelWith {
    SceneObject* panel;
    SceneObject* grey;
    T* button;
    // The holder stays inactive until the Button component, the grey picture and the panel link
    // are set, so the hooks of T run with everything in place. The panel itself is active from the
    // start, which makes its closing visible.
    OfferPanelWith(OffersFixture& f) {
        panel = f.Object("Offer Panel");
        SceneObject* holder = f.Object("Button", panel, false);
        holder->AddComponent<Button>();
        grey = f.Object("Grey", holder);
        button = holder->AddComponent<T>();
        button->disabledImageGO = grey;
        button->offerPanelGO = panel;
        holder->SetActive(true);
    }
    // The template keyword is required because the type of button depends on T; without it the
    // compiler would read the angle bracket as a comparison.
    bool Interactable() const { return button->template GetComponent<Button>()->interactable; }
};

// A null beforeClick is skipped. The adOutcome text is what the "ad" event must report, and the
// test also uses it to tell the cases apart.
struct Outcome {
    const char* name;
    std::function<void(AdMediation&)> tune;         // before the first load
    std::function<void(AdMediation&)> beforeClick;  // with a video loaded
    bool granted;
    const char* adOutcome;
};
}  // namespace

// Only a video watched to the reward pays; every other ending leaves the level, the panel and the clock as they were.
TEST(RvPanelButtons, GrantOnlyAfterACompletedVideo) {
    const Outcome outcomes[] = {
        {"completed", nullptr, nullptr, true, "completed"},
        {"closed early",
         [](AdMediation& m) {
             m.SetHeadlessPolicy({AdViewerChoice::CloseEarly, 1.0f});
         },
         nullptr, false, "closed_early"},
        {"display failure", nullptr, [](AdMediation& m) { m.FailNextDisplays(AdFormat::Rewarded); }, false,
         "display_failed"},
        {"no fill", [](AdMediation& m) { m.FailNextLoads(AdFormat::Rewarded, 1000); }, nullptr, false, "no_fill"},
    };
    for (const Outcome& c : outcomes) {
        SCOPED_TRACE(c.name);
        OffersFixture f({.tune = c.tune});
        OfferPanelWith<RvGateLevel> offer(f);
        f.RunUntilLoaded();
        // Only the no-fill case starts greyed out. The display failure has a video loaded, so its
        // button looks ready until the tap.
        const bool filled = std::string(c.adOutcome) != "no_fill";
        EXPECT_EQ(offer.button->_isRVAvailable, filled);
        EXPECT_EQ(offer.Interactable(), filled);
        EXPECT_EQ(offer.grey->activeSelf(), !filled);
        if (c.beforeClick) c.beforeClick(f.mediation);
        // A scale other than the usual 1 shows whether the ad gives back the earlier value: a
        // clock simply set to 1 afterwards would fail the check below.
        Time::SetTimeScale(0.8f);

        offer.button->WhenClicked();
        f.Run(0.1f);
        if (std::string(c.adOutcome) == "display_failed") {
            EXPECT_TRUE(offer.grey->activeSelf()) << "the button greys out through the readiness event";
        }
        // With the tenth of a second above this makes 3.5 seconds, the same wait as in the other
        // tests.
        f.Run(3.4f);

        EXPECT_EQ(BA::SaveData.gateLevel, c.granted ? 1 : 0);
        EXPECT_EQ(offer.panel->activeSelf(), !c.granted);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.8f);
        const auto ads = f.Events("ad");
        // Each tap leaves exactly one ad event, even with no video loaded, because WhenClicked is
        // called directly and does not depend on the button being interactable.
        ASSERT_EQ(ads.size(), 1u);
        EXPECT_EQ(ads[0]["kind"], "rewarded");
        EXPECT_EQ(ads[0]["placement"], "RvGateLevel");
        EXPECT_EQ(ads[0]["outcome"], c.adOutcome);
        EXPECT_EQ(f.Events("grant").size(), c.granted ? 1u : 0u);
        // The time scale is global, so it is put back before the next case loads its video.
        Time::SetTimeScale(1);
    }
}

TEST(RvPanelButtons, EachOfferPanelButtonGrantsItsLevelAndClosesThePanel) {
    struct Grant {
        const char* name;
        std::function<void(OffersFixture&)> click;
        std::function<int()> level;
        const char* what;
    };
    // The tag carries the button type as a value, so one generic lambda can build the click step
    // for every row without creating a button up front.
    const auto offer = [](auto tag) {
        return [](OffersFixture& f) {
            OfferPanelWith<typename decltype(tag)::type> o(f);
            f.RunUntilLoaded();
            o.button->WhenClicked();
            f.Run(3.5f);
            EXPECT_FALSE(o.panel->activeSelf());
        };
    };
    const Grant grants[] = {
        {"bullet capacity", offer(std::type_identity<RvBulletCapacity>{}),
         [] { return BA::SaveData.bulletCapacityLevel; }, "bullet_capacity_level"},
        {"gate level", offer(std::type_identity<RvGateLevel>{}), [] { return BA::SaveData.gateLevel; }, "gate_level"},
        {"evolution target", offer(std::type_identity<RvEvoTarget>{}), [] { return BA::SaveData.evoTargetLevel; },
         "evo_target_level"},
        {"new gun", offer(std::type_identity<RvPermaNewGun>{}), [] { return BA::SaveData.weaponLevel; },
         "weapon_level"},
    };
    for (const Grant& g : grants) {
        SCOPED_TRACE(g.name);
        OffersFixture f;
        SceneObject* weapon = f.Object("Weapon");
        weapon->AddComponent<ItemManager>();
        int gateChanges = 0, targetChanges = 0;
        // These events are static and the handlers capture local counters by reference, so both
        // are removed by token before the counters go out of scope.
        const auto gateToken = BaseAssets::LevelScript::OnGateLevelChange.Add([&] { ++gateChanges; });
        const auto targetToken = ItemManager::OnEvolutionTargetChange.Add([&] { ++targetChanges; });
        g.click(f);
        BaseAssets::LevelScript::OnGateLevelChange.Remove(gateToken);
        ItemManager::OnEvolutionTargetChange.Remove(targetToken);
        EXPECT_EQ(g.level(), 1);
        // Each change event must fire once for its own grant and not at all for the others, which
        // catches a button wired to the wrong level.
        EXPECT_EQ(gateChanges, std::string(g.what) == "gate_level" ? 1 : 0);
        EXPECT_EQ(targetChanges, std::string(g.what) == "evo_target_level" ? 1 : 0);
        const auto events = f.Events("grant");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["what"], g.what);
        EXPECT_EQ(events[0]["amount"], 1);
    }
    // The evolution bullet stands outside the table because it has no saved level to compare; only
    // the closing of its panel is checked.
    OffersFixture f;
    OfferPanelWith<RvEvoBullet> evo(f);
    f.RunUntilLoaded();
    evo.button->WhenClicked();
    f.Run(3.5f);
    EXPECT_FALSE(evo.panel->activeSelf()) << "the evolution-bullet offer only closes";
}

// The glove and multiplier buttons are greyed out on the screen after the first won level, the upgrade
// offer before the first level; a rule-greyed button ignores the ad service for as long as it is enabled.
TEST(RvButtonLevelRules, GreyedOutOnTheirLevelAndFollowTheAdsOtherwise) {
    struct Rule {
        const char* name;
        int level;
        bool available;
    };
    const auto check = [](auto tag, const Rule& r) {
        using T = typename decltype(tag)::type;
        SCOPED_TRACE(std::string(r.name) + " at level " + std::to_string(r.level));
        OffersFixture f;
        // The video is loaded before the button exists, so a button that comes up grey can only be
        // following its level rule.
        f.RunUntilLoaded();
        BA::SetLevel(r.level);
        SceneObject* holder = f.Object("Button", nullptr, false);
        holder->AddComponent<Button>();
        SceneObject* grey = f.Object("Grey", holder);
        T* button = holder->AddComponent<T>();
        button->disabledImageGO = grey;
        holder->SetActive(true);
        EXPECT_EQ(button->_isRVAvailable, r.available);
        EXPECT_EQ(grey->activeSelf(), !r.available);
        EXPECT_EQ(holder->GetComponent<Button>()->interactable, r.available);
        // Announcing a ready video must not light up a button greyed by its level, and it changes
        // nothing for one that is already available.
        Quorvex::GameUtils::AdsManager::OnRvReadyStatusChange.Invoke(true);
        EXPECT_EQ(button->_isRVAvailable, r.available);
    };
    // The levels include both special ones, 0 for the upgrade and 1 for the glove and multiplier,
    // so each rule is also tried on the other's level.
    for (int level : {0, 1, 2, 5}) {
        check(std::type_identity<RvGlove>{}, {"glove", level, level != 1});
        check(std::type_identity<RvRewardMultiplier>{}, {"multiplier", level, level != 1});
        check(std::type_identity<RvUpgrade>{}, {"upgrade", level, level != 0});
    }
}

TEST(RvButtonLevelRules, AnUpgradeOfferTappedWithoutAVideoAsksForNone) {
    OffersFixture f;
    f.RunUntilLoaded();
    RvUpgrade* button = f.Make<RvUpgrade>("Video", nullptr, [](RvUpgrade&) {});
    // The button is told there is no video although one has loaded. An empty ad list then means
    // the tap stopped at the button; a request without a video would have left a "no_fill" event.
    Quorvex::GameUtils::AdsManager::OnRvReadyStatusChange.Invoke(false);
    button->WhenClicked();
    f.Run(3.5f);
    EXPECT_TRUE(f.Events("ad").empty());
}

TEST(RvButtonControllers, TheDoubleGunButtonWaitsForTheFifthLevelAndLeavesWhenTheGunsDouble) {
    // Indexes 3 and 4 lie on either side of the rule, since the fifth level has index 4.
    for (int level : {0, 3, 4, 9}) {
        OffersFixture f;
        BA::SetLevel(level);
        SceneObject* button = f.Object("Double Gun");
        f.Make<RvDoublegunButtonController>("Controller", nullptr,
                                            [&](RvDoublegunButtonController& c) { c.rvDoublegunButton = button; });
        EXPECT_EQ(button->activeSelf(), level >= 4) << "level index " << level;
        // On the early levels the button is already hidden, and the event must not bring it back.
        GunManager::OnDoublegunActivate.Invoke();
        EXPECT_FALSE(button->activeSelf());
    }
}

TEST(RvButtonControllers, TheFreeBulletButtonShowsInTheSampleFromItsLevel) {
    struct Case {
        bool inSample, menuButton;
        int level;  // index
        bool shownAtLoad, shownInRun;
    };
    // Inside the sample a menu button shows from loading, while the other kind appears only once
    // play starts. Index 12 is one short for both kinds, and outside the sample even index 30
    // shows nothing.
    const Case cases[] = {
        {true, true, 13, true, true},     {true, true, 12, false, false},  {true, false, 13, false, true},
        {true, false, 20, false, true},   {true, false, 12, false, false}, {false, true, 13, false, false},
        {false, false, 30, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sample " << c.inSample << " menu " << c.menuButton << " level " << c.level);
        OffersFixture f({}, c.inSample);
        BA::SetLevel(c.level);
        SceneObject* button = f.Object("Free Bullets");
        f.Make<RvFreeBulletUpgradeButtonController>("Controller", nullptr, [&](RvFreeBulletUpgradeButtonController& r) {
            r.rvButton = button;
            r.isMenuButton = c.menuButton;
        });
        EXPECT_EQ(button->activeSelf(), c.shownAtLoad);
        // Starting play is what separates the two expectations: the same button is read before and
        // after it.
        BA::onPlay.Invoke();
        EXPECT_EQ(button->activeSelf(), c.shownInRun);
    }
}

// The store's tap on an upgrade offered by video reaches the video button on it; a watched video gives a free
// level, and for damage it uses up one of the earned damage videos.
TEST(RvUpgradeButton, AWatchedVideoGivesTheUpgradeAFreeLevel) {
    OffersFixture f({}, true);  // the "Limit" sample offers every level it cannot afford by video
    // Level index 1 is needed because the upgrade video button is greyed out at index 0.
    BA::SetLevel(1);
    BaseAssets::UpgradeData damage;
    damage.saveName = "Damage";
    damage.startCost = 100;
    SceneObject* store = f.Object("Upgrade", nullptr, false);
    auto* button = store->AddComponent<BaseAssets::UpgradeButton>();
    button->Init(&damage);
    SceneObject* video = f.Object("Video", store, false);
    button->iconRv = video->AddComponent<Image>();
    // The link back to the store button is set while the video object is still inactive, before
    // its hooks can run.
    video->AddComponent<RvUpgrade>()->upgradeButton = button;
    store->SetActive(true);
    f.RunUntilLoaded();
    ASSERT_TRUE(video->activeSelf()) << "offered by video";
    // The tap goes to the store button and not to the video button, so the passing on of the tap
    // is tested too.
    button->OnClick();
    f.Run(3.5f);
    EXPECT_EQ(damage.level, 1);
    // The count starts at 0 after the reset and drops by one without stopping at zero, hence -1.
    EXPECT_EQ(BA::SaveData.earnedDamageRvAmount, -1);
    const auto grants = f.Events("grant");
    ASSERT_EQ(grants.size(), 1u);
    // The grant is named from the upgrade's saveName, here "upgrade_" followed by "Damage".
    EXPECT_EQ(grants[0]["what"], "upgrade_Damage");
}

// Rewarded offers on the shipped levels: the fourth level won by the autopilot, whose glove and multiplied
// reward reach the record on disk only when the videos pay; the double-gun offer; the run screen's buttons.
#include "integration/GameSession.h"

#include "app/LevelLoop.h"
#include "framework/Defines.h"
#include "framework/SaveStore.h"
#include "offers/OfferPanel.h"
#include "offers/RvDoublegun.h"
#include "offers/RvDoublegunPanel.h"
#include "offers/RvFreeBulletUpgrade.h"
#include "offers/RvFreeBulletUpgradePanel.h"
#include "platform/sdk/AdMediation.h"
#include "weapons/Gun.h"
#include "weapons/GunManager.h"

using BaseAssets::BA;
using integration::GameSession;

namespace {
struct Outcome {
    const char* name;
    engine::AdViewerChoice viewer;
    bool pays;
};

// A record that has passed three levels, so that the fourth is played.
void StartAtTheFourthLevel() {
    BaseAssets::SaveData record;
    record.level = 3;
    record.ammoPlacingLearned = true;
    ASSERT_TRUE(BaseAssets::SaveStore(BaseAssets::Defines::DataDirectory()).Save(record));
}
}  // namespace

TEST(OffersOnTheShippedLevels, TheAutopilotWinsLevelFourAndTheRewardsReachTheRecord) {
    const Outcome outcomes[] = {{"watched", engine::AdViewerChoice::WatchFully, true},
                                {"closed early", engine::AdViewerChoice::CloseEarly, false}};
    for (const Outcome& c : outcomes) {
        SCOPED_TRACE(c.name);
        GameSession session({.beforeLoad = [&] {
            StartAtTheFourthLevel();
            engine::AdMediation::Get().SetHeadlessPolicy({c.viewer, 1.0f});
        }});
        LevelLoop loop(session.engine(), 1.0 / 60);
        const std::optional<LevelResult> result = loop.PlayLevel();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->level, 4);
        EXPECT_TRUE(result->winPanel);

        const auto glove = session.Events("glove");
        ASSERT_EQ(glove.size(), 1u);
        EXPECT_EQ(glove[0]["index"], 0);
        EXPECT_EQ(glove[0]["progress"], 100);
        std::vector<std::string> placements;
        for (const auto& ad : session.Events("ad")) {
            EXPECT_EQ(ad["outcome"], c.pays ? "completed" : "closed_early");
            placements.push_back(ad["placement"]);
        }
        EXPECT_EQ(placements, (std::vector<std::string>{"RvGlove", "RvRewardMultiplier"}));

        const BaseAssets::SaveData saved = BaseAssets::SaveStore(BaseAssets::Defines::DataDirectory()).Load();
        EXPECT_EQ(saved.level, 4);
        EXPECT_EQ(saved.boughtGloveIndex, c.pays ? 1 : 0);
        const auto money = saved.gameValues.Find(Value::Type::Money);
        ASSERT_TRUE(money && *money);
        EXPECT_FLOAT_EQ((*money)->current, result->money);
        const auto grants = session.Events("grant");
        if (!c.pays) {
            EXPECT_TRUE(grants.empty());
            EXPECT_EQ(session.Count(R"("source":"rewarded")"), 0);
            continue;
        }
        ASSERT_EQ(grants.size(), 2u);
        EXPECT_EQ(grants[1]["what"], "money");
        const float reward = grants[1]["amount"];
        EXPECT_GT(reward, 0);
        // The reward is the last money of the level, on top of what the run earned, and the record was saved
        // after it was paid.
        const auto paid = session.Events("money");
        ASSERT_FALSE(paid.empty());
        EXPECT_EQ(paid.back()["source"], "rewarded");
        EXPECT_NEAR(static_cast<float>(paid.back()["amount"]), reward, 0.01f);
        EXPECT_NEAR((*money)->current, static_cast<float>(paid.back()["total"]), 0.01f);
    }
}

TEST(OffersOnTheShippedLevels, TheDoubleGunOfferAfterADoubleGunGateClosesAndGivesNothingMore) {
    GameSession session;
    ASSERT_TRUE(session.InMenu());
    GunManager* guns = GunManager::Instance.get();
    ASSERT_TRUE(guns);
    guns->DoubleGun();  // as a double-gun gate does
    Gun* second = guns->Gun2();
    ASSERT_TRUE(second);
    engine::SceneObject* panel = nullptr;
    for (OfferPanel* p : engine::FindAll<OfferPanel>(true))
        if (p->GetOfferPanelInfo().offerPanelType == OfferPanelType::DoublegunBooster) panel = &p->gameObject();
    ASSERT_TRUE(panel);
    panel->SetActive(true);
    auto* offer = panel->GetComponentInChildren<RvDoublegunPanel>();
    ASSERT_TRUE(offer);
    ASSERT_TRUE(session.RunUntil([&] { return offer->_isRVAvailable; }));
    offer->WhenClicked();
    ASSERT_TRUE(session.RunUntil([&] { return !panel->activeSelf(); }, 900));
    EXPECT_TRUE(guns->GunsDoubled());
    EXPECT_EQ(guns->Gun2(), second) << "no third gun, no second doubling";
    EXPECT_EQ(session.Count(R"("event":"grant","what":"double_gun")"), 1);
}

// The run screen's video buttons on the fourteenth level of a "Limit" player: the double gun hides its button,
// the free bullets stay for another video, the one-level free-bullet offer hides after its one.
TEST(OffersOnTheShippedLevels, TheRunScreensVideoButtonsGrantDuringTheRun) {
    GameSession session({.samples = {"Limit"}, .beforeLoad = [] {
                             BaseAssets::SaveData record;
                             record.level = 13;
                             record.ammoPlacingLearned = true;
                             ASSERT_TRUE(BaseAssets::SaveStore(BaseAssets::Defines::DataDirectory()).Save(record));
                         }});
    ASSERT_TRUE(session.InMenu());
    for (OfferPanel* panel : engine::FindAll<OfferPanel>()) panel->gameObject().SetActive(false);  // declined
    ASSERT_TRUE(session.Tap("Menu/Play Button"));
    ASSERT_EQ(BA::gameStatus, BA::GameStatus::Playing);
    const auto shown = [](auto* button) { return button && button->gameObject().activeInHierarchy(); };
    const auto watch = [&](RvAdButton* button) {
        ASSERT_TRUE(session.RunUntil([&] { return button->_isRVAvailable; }));
        button->WhenClicked();
        ASSERT_TRUE(session.RunUntil([&] { return !engine::AdMediation::Get().IsShowingFullScreenAd(); }, 900));
        session.Run(20);  // the magazine takes the raise a moment later
    };
    auto* doubleGun = engine::FindAll<RvDoublegun>().at(0);
    auto* freeBullets = engine::FindAll<RvFreeBulletUpgrade>().at(0);
    auto* once = engine::FindAll<RvFreeBulletUpgradePanel>().at(0);
    ASSERT_TRUE(shown(doubleGun) && shown(freeBullets) && shown(once));

    watch(doubleGun);
    EXPECT_TRUE(GunManager::Instance->GunsDoubled());
    EXPECT_FALSE(shown(doubleGun));
    watch(freeBullets);
    EXPECT_TRUE(shown(freeBullets)) << "usable again";
    watch(once);
    EXPECT_FALSE(shown(once));
    std::vector<std::string> granted;
    for (const auto& grant : session.Events("grant")) granted.push_back(grant["what"]);
    EXPECT_EQ(granted, (std::vector<std::string>{"double_gun", "free_bullets", "free_bullets"}));
}

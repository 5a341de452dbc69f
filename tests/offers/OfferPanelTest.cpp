/*
 * Checks which offer panel opens for a level and sample, when its decline button appears, and what
 * each pop-up writes into its texts and pictures. The schedule tests set the level, build an
 * Offers tree and let a few frames pass before looking at the panels. The pop-up tests fill the
 * save record and the limits first, wire an inactive object, activate it and read the results at
 * once, since the content is written on activation. Each test owns an OffersFixture, which resets
 * the shared record and sample.
 */
#include <gtest/gtest.h>

#include "OffersFixture.h"
#include "framework/SettingsData.h"
#include "offers/BulletCapacityPopUpBgPanel.h"
#include "offers/DoublegunPopUpParentPanel.h"
#include "offers/EvoTargetlPopUpBgPanel.h"
#include "offers/FreeBulletUpgradeBgPanel.h"
#include "offers/GateIncreaseLevelPopUpBgPanel.h"
#include "offers/OfferPanel.h"
#include "offers/OfferPanelManager.h"
#include "offers/PermaNewGunPopUpBgPanel.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;
using BaseAssets::BA;

namespace {
// The manager over one panel per offer type and a schedule per sample.
struct Offers {
    OffersFixture& f;
    // The manager is given the addresses of these two schedules, so the Offers object has to stay
    // alive while the engine runs.
    OfferPanelSettings outside, inside;
    std::map<OfferPanelType, SceneObject*> panels;

    Offers(OffersFixture& fixture, std::vector<OfferPanelType> outsideList, std::vector<OfferPanelType> insideList)
        : f(fixture) {
        for (OfferPanelType t : outsideList) outside.offerPanelInfoList.push_back({t});
        for (OfferPanelType t : insideList) inside.offerPanelInfoList.push_back({t});
        // The root stays inactive until the panels and both schedules are in place, so the manager
        // never starts with an empty list.
        SceneObject* root = f.Object("Offers", nullptr, false);
        for (OfferPanelType t :
             {OfferPanelType::DoublegunBooster, OfferPanelType::PermaNewGun, OfferPanelType::BulletCapacityLevel,
              OfferPanelType::GateLevel, OfferPanelType::EvoTargetLevel}) {
            SceneObject* panel = f.Object(OfferPanelTypeName(t), root, false);
            panel->AddComponent<OfferPanel>()->_offerPanelInfo = {t};
            panels[t] = panel;
        }
        auto* manager = root->AddComponent<OfferPanelManager>();
        // The order matters: the first schedule is used outside the sample and the second inside
        // it.
        manager->offerPanelSettingsList = {&outside, &inside};
        root->SetActive(true);
    }
    // Lists the open panels in the order of their enum values, because the map is sorted by key;
    // an expected list with several types would need the same order.
    std::vector<OfferPanelType> Shown() const {
        std::vector<OfferPanelType> out;
        for (auto [t, panel] : panels)
            if (panel->activeSelf()) out.push_back(t);
        return out;
    }
};

// Entries are picked by level number, which is the level index plus one. Level index 2 therefore
// reads entry 3, PermaNewGun here and GateLevel in the other schedule, and entry 0 is not reached
// from level index 0.
const std::vector<OfferPanelType> kOutside = {OfferPanelType::None, OfferPanelType::None, OfferPanelType::None,
                                              OfferPanelType::PermaNewGun, OfferPanelType::None};
const std::vector<OfferPanelType> kInside = {OfferPanelType::None, OfferPanelType::None, OfferPanelType::None,
                                             OfferPanelType::GateLevel, OfferPanelType::BulletCapacityLevel};
}  // namespace

TEST(OfferPanelManager, OpensTheScheduleOfThePlayersSampleOneFrameAfterLoading) {
    struct Case {
        bool inSample;
        int levelIndex;
        std::vector<OfferPanelType> shown;
    };
    const Case cases[] = {
        {false, 2, {OfferPanelType::PermaNewGun}},
        {true, 2, {OfferPanelType::GateLevel}},
        {true, 3, {OfferPanelType::BulletCapacityLevel}},
        {false, 3, {}},  // an entry of type None
        {false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "sample " << c.inSample << " level index " << c.levelIndex);
        OffersFixture f({}, c.inSample);
        BA::SetLevel(c.levelIndex);
        Offers offers(f, kOutside, kInside);
        // A single step is too early for the panel; the further tenth of a second below gives the
        // manager the frame it waits for.
        f.engine.Step(1.0 / 60);
        EXPECT_TRUE(offers.Shown().empty()) << "not before the level's screens exist";
        f.Run(0.1f);
        EXPECT_EQ(offers.Shown(), c.shown);
        // An offer event is written only when a panel opens, so the None entries must leave the
        // stream without one.
        EXPECT_EQ(f.Events("offer").size(), c.shown.size());
    }
}

TEST(OfferPanelManager, AScheduleShorterThanTheLevelNumberShowsNothingAndSaysSo) {
    OffersFixture f;
    BaseAssets::SettingsData settings;
    settings.debugs = true;
    BA::Settings = &settings;
    BA::SetLevel(4);  // level number 5, the schedule has entries 0 to 4
    LogCapture log;
    Offers offers(f, kOutside, kInside);
    f.Run(0.1f);
    EXPECT_TRUE(offers.Shown().empty());
    EXPECT_TRUE(log.Contains("Not enough element on offerPanelSettings!!!"));
    // The settings object is a local that is destroyed before the fixture, so the global pointer
    // is cleared here and the fixture's destructor does not find it dangling.
    BA::Settings = nullptr;
}

TEST(OfferPanel, TheDeclineButtonWaitsOneAndAHalfSecondsOfGameTime) {
    OffersFixture f;
    SceneObject* panel = f.Object("Panel", nullptr, false);
    SceneObject* no = f.Object("No", panel, false);
    panel->AddComponent<OfferPanel>()->noButtonGO = no;
    panel->SetActive(true);
    // The two runs end at 1.4 and 1.55 seconds, on either side of the 1.5 second wait.
    f.Run(1.4f);
    EXPECT_FALSE(no->activeSelf());
    f.Run(0.15f);
    EXPECT_TRUE(no->activeSelf());
}

TEST(PopUps, FillTheirPicturesAndTextsFromTheRecord) {
    OffersFixture f({}, true);  // the limits apply in the "Limit" sample
    auto* limits = BaseAssets::LevelScript::Instance.get();
    limits->_bulletDamageLimit = 30;
    limits->_bulletDamageLimitIncreaseAmountPerLevel = 5;
    limits->_fireRateLimit = 8;
    limits->_gateLimitIncreaseAmountPerLevel = 4;
    std::vector<Sprite> pictures(4);
    std::vector<Sprite*> list;
    // The vector already has its final size, so these pointers into it stay valid.
    for (Sprite& s : pictures) list.push_back(&s);
    const auto text = [&](const char* name, SceneObject* parent) {
        return f.Object(name, parent)->AddComponent<Text>();
    };
    const auto picture = [&](const char* name, SceneObject* parent) {
        return f.Object(name, parent)->AddComponent<Image>();
    };

    // Saved levels count from 0 but are shown from 1, so level 0 reads "Level 1" and "Level 2"
    // with pictures 0 and 1.
    BA::SaveData.bulletCapacityLevel = 0;
    SceneObject* bullets = f.Object("Bullets", nullptr, false);
    auto* b = bullets->AddComponent<BulletCapacityPopUpBgPanel>();
    b->bulletSprites = list;
    b->currentBulletImage = picture("Now", bullets);
    b->nextBulletImage = picture("Next", bullets);
    b->currentLevelText = text("Level Now", bullets);
    b->nextLevelText = text("Level Next", bullets);
    b->currentStatText = text("Stat Now", bullets);
    b->nextStatText = text("Stat Next", bullets);
    bullets->SetActive(true);
    EXPECT_EQ(b->currentBulletImage->sprite, list[0]);
    EXPECT_EQ(b->nextBulletImage->sprite, list[1]);
    EXPECT_EQ(b->currentLevelText->text, "Level 1");
    EXPECT_EQ(b->nextLevelText->text, "Level 2");
    // The stat is the damage limit plus the increase for each capacity level: 30 + 0 * 5 = 30 now
    // and 30 + 1 * 5 = 35 next.
    EXPECT_EQ(b->currentStatText->text, "30");
    EXPECT_EQ(b->nextStatText->text, "35");

    BA::SaveData.evoTargetLevel = 3;
    SceneObject* targets = f.Object("Targets", nullptr, false);
    auto* e = targets->AddComponent<EvoTargetlPopUpBgPanel>();
    e->targetSprites = list;
    e->currentLevelText = text("Level Now", targets);
    e->nextLevelText = text("Level Next", targets);
    e->currentStatText = text("Stat Now", targets);
    e->nextStatText = text("Stat Next", targets);
    targets->SetActive(true);
    EXPECT_EQ(e->currentLevelText->text, "Level 4");
    EXPECT_EQ(e->nextLevelText->text, "Level 5");
    // The percentage is twice the saved level: 2 * 3 = 6 now and 2 * 4 = 8 for the next level.
    EXPECT_EQ(e->currentStatText->text, "%6");
    EXPECT_EQ(e->nextStatText->text, "%8");

    SceneObject* gun = f.Object("Gun", nullptr, false);
    auto* g = gun->AddComponent<PermaNewGunPopUpBgPanel>();
    g->gunSprites = list;
    g->gunImage = picture("Gun", gun);
    g->gunLevelText = text("Level", gun);
    g->currentStatText = text("Now", gun);
    g->nextStatText = text("Next", gun);
    gun->SetActive(true);  // no weapon: model index 0
    EXPECT_EQ(g->gunImage->sprite, list[1]);
    EXPECT_EQ(g->gunLevelText->text, "Level 2");
    EXPECT_EQ(g->currentStatText->text, "+1");
    EXPECT_EQ(g->nextStatText->text, "+2");

    BA::SaveData.gateLevel = 2;
    SceneObject* gates = f.Object("Gates", nullptr, false);
    SceneObject* now = f.Object("Now", gates);
    SceneObject* next = f.Object("Next", gates);
    // Only the first gate of each row starts active, so the pop-up has to switch that one off as
    // well as switch its own choice on.
    for (int k = 0; k < 4; ++k) {
        f.Object("Gate", now, k == 0);
        f.Object("Gate", next, k == 0);
    }
    auto* gi = gates->AddComponent<GateIncreaseLevelPopUpBgPanel>();
    gi->currentGateImageParent = now;
    gi->nextGateImageParent = next;
    gi->currentStatText = text("Stat Now", gates);
    gi->nextStatText = text("Stat Next", gates);
    gates->SetActive(true);
    for (SceneObject* parent : {now, next})
        for (int k = 0; k < 4; ++k) EXPECT_EQ(parent->transform().GetChild(k)->gameObject().activeSelf(), k == 2);
    EXPECT_EQ(gi->currentStatText->text, "16");  // 8 raised by two gate levels of 4
    // One more gate level on top of the saved two: 8 + 3 * 4 = 20.
    EXPECT_EQ(gi->nextStatText->text, "20");
}

TEST(PopUps, TheFixedLevelPopUpsKeepToTheirLevels) {
    // Index 4 is the only level that shows the intro, so its two neighbours are tried as well.
    for (int level : {3, 4, 5}) {
        OffersFixture f;
        BA::SetLevel(level);
        SceneObject* parent = f.Object("Intro", nullptr, false);
        SceneObject* popup = f.Object("Pop Up", parent, false);
        SceneObject* no = f.Object("No", parent, false);
        auto* intro = parent->AddComponent<DoublegunPopUpParentPanel>();
        intro->doublegunPopUpBgPanel = popup;
        intro->noButtonGO = no;
        parent->SetActive(true);
        EXPECT_EQ(popup->activeSelf(), level == 4);
        // The decline button follows the same 1.5 second wait, checked at 1.4 and 1.6 seconds. On
        // the neighbouring levels it must still be hidden after the wait.
        f.Run(1.4f);
        EXPECT_FALSE(no->activeSelf());
        f.Run(0.2f);
        EXPECT_EQ(no->activeSelf(), level == 4) << "level index " << level;
    }
    for (bool inSample : {false, true})
        for (int level : {12, 13, 14}) {
            OffersFixture f({}, inSample);
            BA::SetLevel(level);
            // The button starts active, so every case that expects it hidden depends on the panel
            // switching it off. Only index 13 inside the sample keeps it.
            SceneObject* button = f.Object("Button");
            f.Make<FreeBulletUpgradeBgPanel>("Free Bullets", nullptr,
                                             [&](FreeBulletUpgradeBgPanel& p) { p.rvButton = button; });
            EXPECT_EQ(button->activeSelf(), inSample && level == 13) << inSample << " " << level;
        }
}

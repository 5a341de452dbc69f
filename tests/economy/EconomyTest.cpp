/*
 * Drives the game's money along its whole path: a change is multiplied, booked as earned or spent,
 * sometimes delayed by flying coins, spent on upgrades and kept in the save record. Upgrades and
 * buttons are not handed the money value; they find the live one that the fixture creates. The
 * save record, experiment overrides and data directory are shared by the whole process, so set-up
 * and tear-down both reset them. The managers for values, coins and sounds are filled while their
 * object is inactive and switched on afterwards, so they start with their fields in place.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "economy/CurveMover.h"
#include "economy/UIMoveManager.h"
#include "economy/UIMover.h"
#include "economy/ValueManager.h"
#include "economy/ValueText.h"
#include "feedback/SoundManager.h"
#include "framework/BA.h"
#include "framework/Defines.h"
#include "framework/SaveData.h"
#include "framework/UpgradeButton.h"
#include "framework/UpgradeManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/sdk/AbTest.h"
#include "platform/sdk/HapticService.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace BaseAssets;
using engine::SceneObject;

namespace {

class Economy : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        dir_ = std::filesystem::temp_directory_path() / ("muzzle-economy-" + std::to_string(::getpid()));
        // A process id can come round again, so whatever an earlier run left under this name goes
        // first.
        std::filesystem::remove_all(dir_);
        Defines::SetDataDirectory(dir_);  // purchases save the record
        BA::ResetAll();
        BA::LoadSettingsData();
        engine::AbTest::Reset();
        // Pins the experiment group after the reset, so results do not depend on which group would
        // be drawn.
        engine::AbTest::SetOverride("Limit=no");
        SceneObject* o = SceneObject::Create("Values");
        o->SetActive(false);
        values = o->AddComponent<ValueManager>();
        values->ValueList.resize(1);
        o->SetActive(true);
    }
    void TearDown() override {
        BA::ResetAll();
        engine::AbTest::Reset();
        // Cleared before the directory is deleted, so the setting does not keep pointing at a
        // removed path.
        Defines::SetDataDirectory({});
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    // The reference points into the list, so do not hold it across a resize of ValueList.
    Value& money() { return values->ValueList[0]; }
    // Built before SetUp runs, which needs it to create objects, and destroyed only after TearDown
    // has finished.
    engine::Engine engine;
    ValueManager* values = nullptr;
};

TEST_F(Economy, ChangesAreMultipliedAndSplitIntoEarnedAndSpent) {
    money().data->multiplier = 2;
    values->UpdateValue(Value::Type::Money, -50);
    values->UpdateValue(Value::Type::Money, 10);
    // The changes become -50 x 2 = -100 and 10 x 2 = 20. Together they give -80, so UpdateValue
    // itself does not stop at zero, and spend is kept as a negative sum.
    EXPECT_FLOAT_EQ(money().data->current, -80);
    EXPECT_FLOAT_EQ(money().data->spend, -100);
    EXPECT_FLOAT_EQ(money().data->earned, 20);
    // The list holds a single entry, and a type without one answers -1 instead of failing.
    EXPECT_FLOAT_EQ(values->GetCurrent(static_cast<Value::Type>(3)), -1);  // no such value
}

TEST_F(Economy, AffordabilityCountsTheMultiplierTheSpendApplies) {
    money().data->multiplier = 2;
    money().data->current = 150;
    UpgradeData upgrade;
    upgrade.startCost = 100;  // takes 200
    EXPECT_FALSE(upgrade.afford());
    // LevelUp repeats the price check itself: a refusal leaves both the level and the money as
    // they were.
    upgrade.LevelUp(false);
    EXPECT_EQ(upgrade.level, 0);
    EXPECT_FLOAT_EQ(money().data->current, 150);
    // The price is 100 x 2 = 200, and the comparison includes equality, so the balance ends at
    // exactly 0.
    money().data->current = 200;
    upgrade.LevelUp(false);  // exactly enough
    EXPECT_EQ(upgrade.level, 1);
    EXPECT_FLOAT_EQ(money().data->current, 0);
}

TEST_F(Economy, EarnedAndSpentCountFromTheStartOfTheRun) {
    money().data->current = 500;                    // from earlier runs
    values->UpdateValue(Value::Type::Money, 1000);  // the developer panel, in the menu
    values->UpdateValue(Value::Type::Money, -100);  // a purchase
    // Starting a run clears earned and spend but keeps the balance: 500 + 1000 - 100 + 30 = 1430.
    BA::onPlay.Invoke();
    values->UpdateValue(Value::Type::Money, 30);
    EXPECT_FLOAT_EQ(money().data->earned, 30);
    EXPECT_FLOAT_EQ(money().data->spend, 0);
    EXPECT_FLOAT_EQ(money().data->current, 1430);
}

TEST_F(Economy, ShortTexts) {
    // Digits are cut and not rounded: 1250 is 1.25k and shows 1.2k, and 99999 shows 99.9k.
    // Millions already begin at 100000, so 150000 becomes 0.1m. Below 1000 a whole number has no
    // decimals.
    const std::pair<float, const char*> cases[] = {
        {999.5f, "999.5"},
        {1000.25f, "1.0k"},
        {12.5f, "12.5"},
        {12, "12"},
        {1250, "1.2k"},
        {99999, "99.9k"},
        {100000, "0.1m"},
        {150000, "0.1m"},
        {2345678, "2.3m"},
        {3e9f, "3000.0m"},  // past 32 bits: still positive
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(ValueText::HandleText(value), text) << value;
}

TEST_F(Economy, SavedValuesShareTheirRecordWithTheLiveValue) {
    values->UpdateValue(Value::Type::Money, 30);
    BA::onEnd.Invoke();
    values->UpdateValue(Value::Type::Money, 5);  // paid out after the run ended
    // No second save happened: the stored entry points to the same record as the live value, so
    // the later 5 shows up in it.
    EXPECT_FLOAT_EQ((*BA::SaveData.gameValues.Find(Value::Type::Money))->current, 35);

    SceneObject* o = SceneObject::Create("Next scene");  // a new scene takes over only `current`
    o->SetActive(false);
    auto* next = o->AddComponent<ValueManager>();
    next->ValueList.resize(1);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(next->GetCurrent(Value::Type::Money), 35);
    // The old record had earned 35, but the new manager begins its own count at zero.
    EXPECT_FLOAT_EQ(next->ValueList[0].data->earned, 0);
}

TEST_F(Economy, CoinsFlyAndTheAmountArrivesWithTheLast) {
    SceneObject* coin = SceneObject::Create("Coin");
    coin->AddComponent<engine::RectTransform>();
    coin->AddComponent<engine::Image>();
    coin->AddComponent<UIMover>();
    engine::Template coinTemplate;
    // The template gets a detached copy, so the original coin stays in the scene and is not one of
    // the icons that fly.
    coinTemplate.SetRoot(engine::CloneDetached(*coin));
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->SetActive(false);
    auto* flights = canvas->AddComponent<UIMoveManager>();
    flights->prefObject = &coinTemplate;
    // The pool holds ten icons, and index is the next one to use.
    flights->count = 10;
    canvas->SetActive(true);
    money().target = SceneObject::Create("Counter");
    engine.Step(1.0 / 60);
    int updates = 0;
    values->OnUpdated.Add([&] { ++updates; });
    values->UpdateValue(Value::Type::Money, 30, glm::vec3(0), false, 5);
    // Listeners are told at launch, although the balance stays at 0 until the last coin lands.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(flights->index, 5);
    EXPECT_FLOAT_EQ(money().data->current, 0);
    // 60 frames add up to one second; the extra frame absorbs the rounding of the sum.
    engine.StepFrames(61);  // MoveDuration 1 s of real time
    EXPECT_FLOAT_EQ(money().data->current, 30);
    values->UpdateValue(Value::Type::Money, 1, glm::vec3(0), false, 0);
    EXPECT_EQ(flights->index, 6);  // visualCount 0 still flies one coin

    // Reusing an icon still in flight lands its coin at once instead of losing the money.
    for (int i = 0; i < 10; ++i) flights->StartMove(glm::vec3(0), glm::vec3(1), 1);
    EXPECT_FLOAT_EQ(money().data->current, 31);
    // The parts must add up to the whole, so the remainder goes to the first ones: 7 in 3 parts is
    // 3 + 2 + 2.
    EXPECT_EQ(UIMoveManager::SplitValue(3, 7), (std::vector<int>{3, 2, 2}));
}

TEST_F(Economy, CurveMoverArcsAtFixedOrConstantSpeed) {
    SceneObject* o = SceneObject::Create("Flyer");
    auto* mover = o->AddComponent<CurveMover>();
    bool arrived = false;
    mover->StartCurve(&o->transform(), glm::vec3(0), 2, glm::vec3(10, 0, 0), 1, false, false,
                      [&](SceneObject*) { arrived = true; });
    // The control point lies halfway between the ends, raised by the height of 2.
    EXPECT_EQ(mover->curveMid, glm::vec3(5, 2, 0));
    engine.StepFrames(30);
    EXPECT_NEAR(o->transform().position().x, 5, 1e-3);
    // At half time a quadratic curve takes half of its control point and a quarter of each end, so
    // y is 0.5 x 2 = 1, half the height passed in.
    EXPECT_NEAR(o->transform().position().y, 1, 1e-3);
    engine.StepFrames(31);  // one second, give or take the rounding of the frame sum
    EXPECT_TRUE(arrived);
    arrived = false;
    // With true the 2 is a speed factor and no longer a duration in seconds.
    mover->StartCurve(&o->transform(), glm::vec3(0), 0, glm::vec3(20, 0, 0), 2, true, false,
                      [&](SceneObject*) { arrived = true; });
    // 59 frames are just short of the second, and two more pass it even if the frame sum rounds
    // down.
    engine.StepFrames(59);
    EXPECT_FALSE(arrived);
    engine.StepFrames(2);
    EXPECT_TRUE(arrived);  // 20 units at 10 x 2 per second: one second
    mover->StartCurve(&o->transform(), glm::vec3(0), 0, glm::vec3(20, 0, 0), 2, false, false,
                      [&](SceneObject*) { arrived = false; });
    engine.StepFrames(10);
    mover->StopCurve();
    engine.StepFrames(60);
    EXPECT_TRUE(arrived);  // stopped: the callback never ran
}

UpgradeData MakeUpgrade(const std::string& name, float startCost, float costIncrement, int zeroDigits) {
    UpgradeData d;
    d.saveName = name;
    d.maxLevel = 10;
    d.startCost = startCost;
    d.costIncrement = costIncrement;
    d.zeroDigits = zeroDigits;
    // A flat curve at 1 gives each level the full increment, so prices and values can be worked
    // out by hand.
    d.costIncrementCurve = engine::AnimationCurve::Constant(0, 10, 1);
    d.startValue = 1;
    d.valueIncrement = 0.5f;
    d.valueIncrementCurve = engine::AnimationCurve::Constant(0, 10, 1);
    return d;
}

TEST_F(Economy, UpgradePricesGrowAlongTheirCurves) {
    UpgradeData d = MakeUpgrade("Damage", 100, 50, 0);
    EXPECT_FLOAT_EQ(d.cost(), 100);
    d.level = 3;
    // Three levels add three increments: 100 + 3 x 50 = 250, and the value is 1 + 3 x 0.5 = 2.5.
    EXPECT_FLOAT_EQ(d.cost(), 250);
    EXPECT_FLOAT_EQ(d.value(), 2.5f);
    UpgradeData rounded = MakeUpgrade("Income", 257, 0, 2);
    EXPECT_FLOAT_EQ(rounded.cost(), 240);
}

TEST_F(Economy, BuyingSpendsExactlyAndFollowersRiseForFree) {
    auto settings = std::make_unique<UpgradeSettings>();
    settings->upgrades = {MakeUpgrade("Damage", 100, 50, 0), MakeUpgrade("Evolution", 10, 0, 0)};
    // This ties the level of Evolution to that of Damage.
    settings->upgrades[1].levelReference = "Damage";
    engine::Resources::Add("UpgradeSettings", std::move(settings));
    // The settings and the saved level must be in place before the store is created, because it
    // takes the starting levels from them.
    BA::SaveData.upgradeData.Set("Damage", 2);
    auto* store = SceneObject::Create("Store")->AddComponent<UpgradeManager>();
    UpgradeData *damage = nullptr, *evolution = nullptr;
    ASSERT_TRUE(store->GetUpgrade("Damage", damage));
    ASSERT_TRUE(store->GetUpgrade("Evolution", evolution));
    EXPECT_EQ(evolution->level, 2);                           // starts at its target's level
    // At level 2 the price is 100 + 2 x 50 = 200.
    values->UpdateValue(Value::Type::Money, damage->cost());  // exactly enough
    damage->LevelUp(false);
    EXPECT_EQ(damage->level, 3);
    EXPECT_EQ(evolution->level, 3);
    // A balance of exactly 0 shows that Evolution rose without its own price of 10 being taken.
    EXPECT_FLOAT_EQ(values->GetCurrent(Value::Type::Money), 0);
    damage->LevelUp(false);  // refused: not enough money
    EXPECT_EQ(damage->level, 3);
    float missing = 7;
    // An unknown name leaves the caller's variable alone, so a default set beforehand survives;
    // the form that returns the value gives 0.
    store->GetValue("Nope", missing);
    EXPECT_EQ(missing, 7);
    EXPECT_EQ(store->GetValue("Nope"), 0);
    BA::onEnd.Invoke();
    // The end of a run writes the new level over the 2 that was stored.
    EXPECT_EQ(*BA::SaveData.upgradeData.Find("Damage"), 3);
    // Resources outlive the engine and TearDown does not clear them, so the settings would reach
    // later tests.
    engine::Resources::Clear();
}

// Prices are summed level by level, so levels stop at the record's bound and a level past the largest int
// is never reached.
TEST_F(Economy, UpgradeLevelsStopAtTheirBound) {
    // With both prices at 0, money can never be the reason for a refusal; only the bound can.
    UpgradeData d = MakeUpgrade("Damage", 0, 0, 0);
    d.level = kMaxUpgradeLevel - 1;
    d.LevelUp(true);
    EXPECT_EQ(d.level, kMaxUpgradeLevel);
    // Both forms of the call must stop at the bound, whatever the flag says.
    d.LevelUp(true);
    d.LevelUp(false);
    EXPECT_EQ(d.level, kMaxUpgradeLevel);
    EXPECT_FLOAT_EQ(d.cost(), 0);
}

TEST_F(Economy, UnaffordableUpgradesAreOfferedByVideoOnOddLevelsOutsideTheSample) {
    UpgradeData d = MakeUpgrade("Damage", 100, 50, 0);
    SceneObject* b = SceneObject::Create("Button");
    auto* button = b->AddComponent<UpgradeButton>();
    SceneObject* rv = SceneObject::Create("rv", &b->transform());
    button->iconRv = rv->AddComponent<engine::Image>();
    SceneObject* cost = SceneObject::Create("cost", &b->transform());
    cost->AddComponent<engine::RectTransform>();
    button->costText = cost->AddComponent<engine::Text>();
    button->Init(&d);
    const struct {
        int passed, level;
        bool video;
    } cases[] = {{0, 3, false}, {1, 2, false}, {1, 3, true}};
    // The balance is 0 throughout, so the upgrade is never affordable. The first two rows each
    // miss one condition: no level passed, then an even upgrade level. Only the third meets both
    // and offers the video.
    for (auto c : cases) {
        BA::SetLevel(c.passed);
        d.level = c.level;
        button->UpdateValues();
        EXPECT_EQ(rv->activeSelf(), c.video) << c.passed << "/" << c.level;
        // The video icon and the price exclude each other, so exactly one of them is visible.
        EXPECT_EQ(cost->activeSelf(), !c.video);
    }
}

TEST_F(Economy, AnUnaffordableUpgradeLooksItAndARefusedTapIsAnswered) {
    BA::Settings->haptics = true;
    // The service is shared by the process, so taps recorded by earlier tests would distort the
    // count.
    engine::HapticService::Get().ClearHistory();
    engine::AudioClip buzz;
    buzz.layers = {engine::AudioLayer()};
    // The sound is generated from a default layer, so the test needs no audio file.
    buzz.Synthesize();
    SceneObject* soundObject = SceneObject::Create("Sounds");
    soundObject->SetActive(false);
    auto* sounds = soundObject->AddComponent<SoundManager>();
    // Filled before activation; the check below reads the source of this entry, which is not set
    // here.
    sounds->soundList = {{"Refuse", SoundManager::SoundEffect::Refuse, 1, {&buzz}, {}}};
    soundObject->SetActive(true);

    // Sprites are compared by address, so four empty ones are enough to tell the states apart.
    engine::Sprite back, backGrey, icon, iconGrey;
    UpgradeData d = MakeUpgrade("Damage", 100, 50, 0);
    d.background = &back;
    d.backgroundCantAfford = &backGrey;
    d.icon = &icon;
    d.iconCantAfford = &iconGrey;
    SceneObject* b = SceneObject::Create("Button");
    auto* button = b->AddComponent<UpgradeButton>();
    button->background = SceneObject::Create("back", &b->transform())->AddComponent<engine::Image>();
    button->icon = SceneObject::Create("icon", &b->transform())->AddComponent<engine::Image>();
    button->Init(&d);
    money().data->current = 50;
    button->UpdateValues();
    EXPECT_EQ(button->background->sprite, &backGrey);
    EXPECT_EQ(button->icon->sprite, &iconGrey);

    button->OnClick();
    EXPECT_EQ(d.level, 0);
    // A refused tap answers in three ways: a failure haptic, the Refuse sound and a wobble.
    EXPECT_EQ(engine::HapticService::Get().CountOf(engine::HapticType::Failure), 1);
    EXPECT_TRUE(sounds->soundList[0].source->isPlaying());
    engine.StepFrames(5);
    EXPECT_NE(button->background->transform().localRotation(), glm::quat(1, 0, 0, 0));  // the icon wobbles
    engine.StepFrames(40);
    // After 45 frames, 0.75 s in all, the turn has died away. The angle is compared with a
    // tolerance because it need not be exactly zero.
    EXPECT_NEAR(glm::angle(button->background->transform().localRotation()), 0, 1e-3);

    money().data->current = 100;
    // The balance was written directly and not through UpdateValue, so the button is refreshed by
    // hand.
    button->UpdateValues();
    EXPECT_EQ(button->background->sprite, &back);
    EXPECT_EQ(button->icon->sprite, &icon);
    // Drops the failure of the first tap, so the zero below speaks for the successful one alone.
    engine::HapticService::Get().ClearHistory();
    button->OnClick();
    EXPECT_EQ(d.level, 1);
    EXPECT_EQ(engine::HapticService::Get().CountOf(engine::HapticType::Failure), 0);
}

}  // namespace

// The autopilot on the real game: the Sandbox level holds every gate and obstacle, the store is the real one.
#include <gtest/gtest.h>

#include "AutopilotGame.h"
#include "economy/ValueManager.h"
#include "framework/PanelManager.h"
#include "framework/UpgradeButton.h"
#include "framework/UpgradeData.h"
#include "framework/UpgradeManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using BaseAssets::BA;
using BaseAssets::PanelManager;
using BaseAssets::PanelType;

namespace {

constexpr int kRunFrames = 60 * 90;

bool WinPanelShown() { return PanelManager::manager && PanelManager::manager->IsShown(PanelType::win); }

float Money() { return ValueManager::Instance->GetCurrent(Value::Type::Money); }

TEST(AutopilotOnTheSandbox, TakesTheBetterGatesKeepsClearOfHarmCollectsCoinsAndReachesTheWinPanel) {
    AutopilotGame game("Sandbox");
    ASSERT_TRUE(game.PlayUntil(WinPanelShown, kRunFrames));

    std::vector<std::string> taken;
    for (const auto& pass : game.Events("gate_pass")) {
        taken.push_back(pass["gate"]);
        EXPECT_GT(pass["value"].get<float>(), 0) << pass["gate"] << " was taken at a loss";
    }
    auto tookGate = [&](const std::string& name) { return std::find(taken.begin(), taken.end(), name) != taken.end(); };
    // DAMAGE +2 beside FIRE RATE -3: too little time to shoot the bad one up.
    EXPECT_TRUE(tookGate("Damage Gate 14"));
    EXPECT_FALSE(tookGate("FireRate Gate 14"));
    EXPECT_TRUE(tookGate("DoubleGun Gate 58") || tookGate("MultiShot Gate 58"));

    EXPECT_TRUE(game.Events("damage").empty()) << "ran into spikes or the moving block";
    int coins = 0;
    for (const auto& money : game.Events("money")) coins += money["source"] == "pickup";
    EXPECT_GE(coins, 3);
    EXPECT_EQ(game.Events("win").size(), 1u);
}

TEST(AutopilotOnTheSandbox, TheSameGameGivesTheSameRun) {
    std::vector<std::string> first;
    {
        AutopilotGame game("Sandbox");
        ASSERT_TRUE(game.PlayUntil(WinPanelShown, kRunFrames));
        first = game.lines();
    }
    AutopilotGame again("Sandbox");
    ASSERT_TRUE(again.PlayUntil(WinPanelShown, kRunFrames));
    EXPECT_EQ(again.lines(), first);
}

// Every interface element's place and every text shown, at one moment.
std::string InterfaceState() {
    std::string out;
    for (engine::RectTransform* rt : engine::Engine::Get().FindAll<engine::RectTransform>(false)) {
        glm::vec3 corners[4];
        rt->GetWorldCorners(corners);
        out += rt->gameObject().name();
        for (const glm::vec3& c : corners)
            out += " " + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z);
        if (const engine::Text* text = rt->GetComponent<engine::Text>()) out += " '" + text->text + "'";
        out += "\n";
    }
    return out;
}

// The headless front end draws nothing; the game it plays, the taps that land and what the interface shows
// must be those of a drawn one.
TEST(AutopilotOnTheSandbox, HeadlessPlaysTheSameGameAsADrawnOne) {
    auto play = [](bool headless) {
        std::vector<std::string> states;
        AutopilotGame game("Sandbox", nullptr, headless);
        auto inRun = [] { return BA::gameStatus == BA::GameStatus::Playing; };
        EXPECT_TRUE(game.PlayUntil(inRun, kRunFrames));
        states.push_back(InterfaceState());
        EXPECT_TRUE(game.PlayUntil(WinPanelShown, kRunFrames));
        states.push_back(InterfaceState());
        states.insert(states.end(), game.lines().begin(), game.lines().end());
        return states;
    };
    const std::vector<std::string> drawn = play(false);
    EXPECT_EQ(play(true), drawn);
}

TEST(AutopilotInTheStore, BuysTheCheapestUpgradeAgainAndAgainUntilNoneIsAffordableThenPlays) {
    BaseAssets::SaveData record;
    record.level = 1;
    auto money = std::make_shared<Value::Data>();
    money->current = 1000;
    record.gameValues.Set(Value::Type::Money, money);
    AutopilotGame game("Sandbox", &record);
    ASSERT_TRUE(game.PlayUntil([] { return BA::gameStatus == BA::GameStatus::Playing; }, 600));

    std::vector<float> prices;
    for (const auto& change : game.Events("money"))
        if (change["source"] == "upgrade") prices.push_back(-change["amount"].get<float>());
    ASSERT_GE(prices.size(), 2u);
    // The cheapest each time: a bought level only gets dearer, so the prices paid never fall.
    EXPECT_TRUE(std::is_sorted(prices.begin(), prices.end()));
    float spent = 0;
    for (float price : prices) spent += price;
    EXPECT_FLOAT_EQ(Money(), 1000 - spent);
    for (BaseAssets::UpgradeButton* button : BaseAssets::UpgradeManager::Instance->upgradeButtons)
        EXPECT_LT(Money(), button->data->cost()) << button->data->saveName << " could still be bought";
}

}  // namespace

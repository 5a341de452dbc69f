// Obstacles on the Sandbox level: a case shot to pieces pays through its coin; damage costs evolution.
#include "integration/GameSession.h"

#include "platform/ui/Text.h"
#include "weapons/CollectableMoney.h"
#include "weapons/DamageIndicator.h"
#include "weapons/DamageTextScript.h"
#include "weapons/HealthScript.h"
#include "weapons/ItemManager.h"

using BaseAssets::BA;
using integration::SandboxRun;

namespace {

TEST(ObstaclesOnTheRoad, ACaseShotToPiecesDropsACoinThatPaysTheIncomeWhenTaken) {
    SandboxRun run;
    ASSERT_TRUE(run.Play());
    engine::SceneObject* box = run.engine().FindObject("Case 26");
    ASSERT_TRUE(box);
    CollectableMoney* coin = box->GetComponentInChildren<CollectableMoney>(true);
    ASSERT_TRUE(coin);
    ASSERT_TRUE(run.RunTo(24, 0));
    ASSERT_EQ(run.Events("obstacle_break").size(), 1u);
    EXPECT_EQ(run.Events("obstacle_break")[0]["name"], "Case 26");
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(coin->gameObject().activeInHierarchy());
    EXPECT_FALSE(coin->collected);

    const float income = ItemManager::Instance->CalculatedValues().Income;
    ASSERT_TRUE(run.RunTo(28, 0));
    EXPECT_TRUE(coin->collected);
    run.Run(60);  // the coin icon flies to the counter
    const auto money = run.Events("money");
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0]["source"], "pickup");
    EXPECT_EQ(money[0]["amount"].get<float>(), income);  // not the case's reward
}

TEST(ObstaclesOnTheRoad, DamageCostsEvolutionShowsTheLossAndStepsTheWeaponBack) {
    SandboxRun run;
    ASSERT_TRUE(run.InMenu());
    ItemManager& items = *ItemManager::Instance;
    items.UpgradeWeaponLevel();  // the second model exactly: any loss goes back to the first
    ASSERT_EQ(items.CurrentItemIndex(), 1);
    const float evolution = items.CurrentEvolution();
    ASSERT_TRUE(run.Play());
    ASSERT_TRUE(run.RunTo(106, 0));  // the moving block at z = 84 or the spikes at z = 104

    const auto damage = run.Events("damage");
    ASSERT_FALSE(damage.empty());
    const float amount = damage[0]["amount"];
    const float scale =
        items.ValueMultipliers().Evolution * (1 + 0.02f * static_cast<float>(BA::SaveData.evoTargetLevel));
    EXPECT_FLOAT_EQ(damage[0]["evolution"].get<float>(),
                    evolution - scale * static_cast<float>(static_cast<int>(amount)));
    EXPECT_EQ(items.CurrentItemIndex(), 0);

    const std::string shown = "-" + std::to_string(static_cast<int>(amount));
    bool seen = false;
    for (DamageTextScript* text : DamageIndicator::scr->damageTexts)
        seen =
            seen || (text->txt->text == shown && text->txt->color == engine::Color(1.0f, 77 / 255.0f, 79 / 255.0f, 1));
    EXPECT_TRUE(seen) << "no floating " << shown << " in red";
}

}  // namespace

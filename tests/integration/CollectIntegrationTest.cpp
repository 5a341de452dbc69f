// Road bullets on a shipped level: the runner's touch collects them, they ride the band to the collector and
// fill its row; passing under the collector hands them to the placement phase.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ammo/Ammo.h"
#include "ammo/BulletCollector.h"
#include "ammo/CollectableBullet.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "framework/BA.h"
#include "integration/GameSession.h"
#include "platform/core/SceneObject.h"
#include "world/BandGenerator.h"

using BaseAssets::BA;

namespace {

constexpr float kLeft = -1.75f;

CollectableBullet* BulletNamed(const std::string& name) {
    for (CollectableBullet* bullet : engine::FindAll<CollectableBullet>(true))
        if (bullet->gameObject().name() == name) return bullet;
    return nullptr;
}

TEST(CollectIntegration, ShotBulletsRideTheBandIntoTheCollectorAndOnIntoTheMagazine) {
    integration::GameSession game({.levelTemplate = "Level 2"});
    ASSERT_TRUE(game.Play());
    auto* collector = engine::FindFirst<BulletCollector>();
    CollectableBullet* first = BulletNamed("Bullet 23 Left");
    CollectableBullet* second = BulletNamed("Bullet 94 Left");
    ASSERT_TRUE(collector && first && second);
    const float start = first->Value();

    ASSERT_TRUE(game.RunTo(first->transform().position().z + 1, kLeft));
    ASSERT_TRUE(first->collected);
    auto collected = game.Events("collect");
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_GT(collected[0]["value"].get<float>(), start);  // the gun raised it on the way

    // On the band it runs along beside the road towards the collector.
    const float bandX = BandGenerator::Instance->offset.x;
    ASSERT_TRUE(game.RunUntil([&] { return std::abs(first->transform().position().x - bandX) < 0.05f; }, 120));
    const float onBand = first->transform().position().z;
    game.Run(10);
    EXPECT_GT(first->transform().position().z, onBand + 1);

    ASSERT_TRUE(game.RunUntil([&] { return !first->gameObject().activeSelf(); }, 600));
    const Ammo* slot0 = collector->Ammos()[0].get();
    EXPECT_TRUE(slot0->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(slot0->Value(), first->Value());
    EXPECT_FALSE(collector->Ammos()[1]->gameObject().activeSelf());

    ASSERT_TRUE(game.RunTo(second->transform().position().z + 1, kLeft));
    ASSERT_TRUE(game.RunUntil([&] { return collector->CollectedCount() == 2; }, 600));
    const auto entered = game.Events("collector_enter");
    ASSERT_EQ(entered.size(), 2u);
    EXPECT_EQ(entered[0]["slot"], 0);
    EXPECT_EQ(entered[1]["slot"], 1);
    EXPECT_FLOAT_EQ(entered[1]["value"].get<float>(), second->Value());
    EXPECT_TRUE(BulletNamed("Bullet 23 Right") && !BulletNamed("Bullet 23 Right")->collected);

    // Under the collector the placement swaps the two into the magazine's weakest slots.
    ASSERT_TRUE(game.RunTo(collector->transform().position().z + 0.5f, 0));
    ASSERT_TRUE(game.RunUntil([&] { return game.Emitted(R"("event":"collector_leave")"); }, 600));
    std::vector<float> magazine;
    for (const auto& ammo : MagazineManager::Instance->Magazine1()->Ammos()) magazine.push_back(ammo->Value());
    for (const auto& e : entered) {
        const float value = e["value"].get<float>();
        EXPECT_NE(std::find(magazine.begin(), magazine.end(), value), magazine.end()) << value;
    }
}

}  // namespace

// The weapon on the real content: the gun in the runner's hand fires on its interval once the run is played,
// bullets fly out and come back to the pool, the weapon evolves into its next model and doubles.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "framework/BA.h"
#include "framework/LevelManager.h"
#include "framework/PanelManager.h"
#include "integration/GameSession.h"
#include "platform/content/Resources.h"
#include "platform/content/Template.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Text.h"
#include "runner/PlayerManager.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/DamageTextScript.h"
#include "weapons/Gun.h"
#include "weapons/GunManager.h"
#include "weapons/ItemManager.h"

using namespace BaseAssets;

namespace {

// An empty stretch of level, so nothing but the range stops a bullet.
constexpr const char* kRange = "Levels/Weapons Range";

// The level scene on an empty stretch of level, the guns' pieces flying in one by one.
class Game : public integration::GameSession {
public:
    // The range has no content file, so an empty template is registered under its name in
    // beforeLoad, before the scene load asks for it. Resources takes over ownership of the
    // template.
    Game()
        : GameSession({.levelTemplate = kRange, .samples = {"Limit=no", "Gun=no"}, .beforeLoad = [] {
                           auto range = std::make_unique<engine::Template>();
                           range->SetRoot(engine::SceneObject::CreateDetached("Weapons Range"));
                           engine::Resources::Add(kRange, std::move(range));
                       }}) {}

    // Hides the base version and also waits on the two managers, because the tests dereference
    // their instances right after it.
    bool InMenu() { return GameSession::InMenu() && ItemManager::Instance && GunManager::Instance; }
    // A failed ASSERT leaves only this function, not the test that called it, so a test that
    // depends on the run having started checks the game status itself.
    void Play() { ASSERT_TRUE(Tap("Menu/Play Button")); }
    // Frames of the shots of gun 1 or 2, in order.
    std::vector<int64_t> Shots(int gun) const {
        std::vector<int64_t> frames;
        // The comma closes the number, so gun 1 doesn't also match a gun 10.
        const std::string tag = "\"gun\":" + std::to_string(gun) + ",";
        // The frame is read from the text right after the 8 characters of "frame": and stoll stops
        // at the first character that isn't a digit.
        for (const std::string& line : Lines())
            if (line.find("\"event\":\"shot\"") != std::string::npos && line.find(tag) != std::string::npos)
                frames.push_back(std::stoll(line.substr(line.find("\"frame\":") + 8)));
        return frames;
    }
};

// Looks at each piece's own active flag, so the count doesn't depend on whether the gun itself is
// shown. Empty entries are skipped.
int VisiblePieces(const Gun& gun) {
    int n = 0;
    for (const auto& piece : gun.pieces) n += piece && piece->gameObject().activeSelf() ? 1 : 0;
    return n;
}

TEST(WeaponsIntegration, TheGunInTheHandFiresOnItsIntervalAndBulletsComeBack) {
    Game game;
    ASSERT_TRUE(game.InMenu());
    ItemManager& items = *ItemManager::Instance;
    GunManager& guns = *GunManager::Instance;
    ASSERT_GE(items.Items().size(), 6u);
    ASSERT_EQ(guns.items.size(), items.Items().size());
    Gun* gun = guns.Gun1();
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun, items.Items()[0].get());
    EXPECT_TRUE(gun->gameObject().activeInHierarchy());
    EXPECT_TRUE(gun->transform().IsChildOf(&PlayerManager::Instance->transform())) << "the gun is in the runner's hand";
    EXPECT_EQ(game.Count("\"event\":\"model\",\"index\":0"), 1);
    for (size_t i = 1; i < items.Items().size(); ++i) EXPECT_FALSE(items.Items()[i]->gameObject().activeSelf());
    EXPECT_TRUE(gun->pieces.size() >= 3u);
    EXPECT_EQ(game.Shots(1).size(), 0u) << "no fire in the menu";

    game.Play();
    ASSERT_EQ(BA::gameStatus, BA::GameStatus::Playing);
    // Four seconds at 60 frames a second, the rate the expected interval below is worked out with.
    game.Run(240);
    const std::vector<int64_t> shots = game.Shots(1);
    ASSERT_GE(shots.size(), 4u);
    // FireRate is the time between shots in seconds, and a shot can only fall on a whole frame, so
    // the interval rounds up: 0.51 s is 30.6 frames and gives 31. The small subtraction keeps a
    // float error from adding a frame, as when 0.5 s comes out as 30.000002 and would round up to
    // 31.
    const int interval = static_cast<int>(std::ceil(items.CalculatedValues().FireRate * 60 - 1e-3f));
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_EQ(shots[i] - shots[i - 1], interval) << "shot " << i;
    EXPECT_EQ(game.Shots(2).size(), 0u);
    EXPECT_EQ(game.Count("\"reason\":\"hit\""), 0);
    // Up to three of the latest bullets may still be in the air when the run stops, so they have
    // no end event yet.
    EXPECT_GE(game.Count("\"reason\":\"range\""), static_cast<int>(shots.size()) - 3);

    // Every bullet but the few still in the air is back in the pool, and the pool never grew.
    BulletPool& pool = *BulletPool::Instance;
    // Idle bullets are in the pool's list and flying ones are its active children. Together they
    // must make up poolCount: a smaller sum means a lost bullet, a larger one an extra or doubly
    // returned bullet.
    int flying = 0;
    for (engine::Transform* t : pool.pool->transform().children()) flying += t->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(static_cast<int>(pool.bullets.size()) + flying, pool.poolCount);
    EXPECT_LE(flying, 3);
}

TEST(WeaponsIntegration, EvolutionShowsPiecesThenTheNextModelWhichDoubles) {
    Game game;
    ASSERT_TRUE(game.InMenu());
    ItemManager& items = *ItemManager::Instance;
    GunManager& guns = *GunManager::Instance;
    Gun* first = guns.Gun1();
    // The next model's own Evolution value is the amount needed to reach it. It is added in two
    // halves, which sum to exactly the full value because halving a float loses nothing here.
    const float next = items.NextItem()->BaseValues().Evolution;
    items.UpdateValues(next * 0.5f, 0, 0, 0, 0, 0);
    EXPECT_EQ(VisiblePieces(*first), 2);
    items.UpdateValues(next * 0.5f, 0, 0, 0, 0, 0);
    Gun* second = guns.Gun1();
    // Asserted, not just expected, since the checks after it are meaningless if the gun didn't
    // change.
    ASSERT_NE(second, first);
    EXPECT_EQ(second, items.Items()[1].get());
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(second->gameObject().activeSelf());
    // The magazine has to follow the switch as well, or it would stay tied to the hidden first
    // model.
    EXPECT_EQ(MagazineManager::Instance->Magazine1()->currentGun.get(), second);
    EXPECT_EQ(game.Count("\"event\":\"model\",\"index\":1"), 1);

    game.Play();
    auto* runnerBox = PlayerManager::Instance->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(runnerBox);
    // Read before DoubleGun, which changes this same box.
    const float singleWidth = runnerBox->size.x;
    guns.DoubleGun();
    EXPECT_GT(runnerBox->size.x, singleWidth) << "two guns widen the runner's reach";
    EXPECT_TRUE(guns.Gun2()->gameObject().activeInHierarchy());
    EXPECT_EQ(MagazineManager::Instance->Magazine2()->currentGun.get(), guns.Gun2());
    game.Run(180);
    EXPECT_GE(game.Shots(1).size(), 3u);
    EXPECT_GE(game.Shots(2).size(), 3u);
    // Compares the first shot of each gun: equal frames would mean that the pair fires in step.
    EXPECT_NE(game.Shots(1).front(), game.Shots(2).front()) << "the doubled guns alternate";
}

TEST(WeaponsIntegration, LostEvolutionFloatsUpInRedAndCanTakeTheModelBack) {
    Game game;
    ASSERT_TRUE(game.InMenu());
    ItemManager& items = *ItemManager::Instance;
    // Adds exactly the amount the next model needs, so the gun stands right on the threshold and
    // any loss afterwards takes it below.
    items.UpdateValues(items.NextItem()->BaseValues().Evolution, 0, 0, 0, 0, 0);
    ASSERT_EQ(items.CurrentItemIndex(), 1);
    items.UpdateValues(-7, 0, 0, 0, 0, 0);  // 7.9 damage taken, cut to a whole number by the runner
    EXPECT_EQ(items.CurrentItemIndex(), 0);
    EXPECT_EQ(GunManager::Instance->Gun1(), items.Items()[0].get());
    const DamageTextScript* shown = nullptr;
    // The text must match as a whole and be active, so a floating text showing another amount
    // isn't taken for this one.
    for (const DamageTextScript* t : engine::Engine::Get().FindAll<DamageTextScript>(false))
        if (t->active && t->txt && t->txt->text == "-7") shown = t;
    ASSERT_TRUE(shown) << "no floating \"-7\"";
    // Loose bounds on red and green accept any clearly red shade, so the exact colour can be tuned
    // without breaking the test.
    EXPECT_GT(shown->txt->color.r, 0.6f);
    EXPECT_LT(shown->txt->color.g, 0.5f);
}

}  // namespace

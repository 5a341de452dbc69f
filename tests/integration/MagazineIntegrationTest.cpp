// The magazines of the real level: the guns fire their slots in order, the load clip re-seats the rounds,
// and doubled guns fire out of phase, each from its own magazine.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ammo/Ammo.h"
#include "ammo/Magazine.h"
#include "ammo/MagazineManager.h"
#include "framework/BA.h"
#include "framework/PanelManager.h"
#include "integration/GameSession.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "util/Utils.h"
#include "weapons/Gun.h"
#include "weapons/GunManager.h"

using BaseAssets::BA;

namespace {

// One "shot" event of the stream. Guns are numbered from 1, while slots count from 0 and index the
// list of expected values.
struct Shot {
    int gun, slot;
    float value;
};

class MagazineLevel : public ::testing::Test {
protected:
    void Run(int frames) { game_.Run(frames); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) { return game_.RunUntil(done, maxFrames); }
    // Gives false when the menu does not come up or the game does not enter Playing at once, so a
    // test can assert on it before it touches the level's objects.
    bool Playing() {
        if (!game_.InMenu()) return false;
        BaseAssets::PanelManager::manager->PlayGame();
        return BA::gameStatus == BA::GameStatus::Playing;
    }
    // Parses the captured lines from the given index to the end and keeps only the shots. Pass an
    // index taken with Mark before the frames of interest.
    std::vector<Shot> ShotsSince(size_t line) const {
        std::vector<Shot> out;
        for (size_t i = line; i < game_.Lines().size(); ++i) {
            const auto j = nlohmann::json::parse(game_.Lines()[i]);
            if (j["event"] == "shot")
                out.push_back({j["gun"].get<int>(), j["slot"].get<int>(), j["value"].get<float>()});
        }
        return out;
    }
    size_t Mark() const { return game_.Lines().size(); }

    // Checks one gun's shots and skips those of the other. The first shot may come from any slot,
    // because the window can open in mid-cycle; each later one must come from the slot after it,
    // wrapping at the end. With four values, slot 3 is followed by slot 0.
    static void ExpectCycle(const std::vector<Shot>& shots, int gun, const std::vector<float>& values) {
        int next = -1;
        int fired = 0;
        for (const Shot& shot : shots) {
            if (shot.gun != gun) continue;
            if (next >= 0) {
                EXPECT_EQ(shot.slot, next) << "gun " << gun << ", shot " << fired;
            }
            EXPECT_EQ(shot.value, values[static_cast<size_t>(shot.slot)]) << "gun " << gun << ", slot " << shot.slot;
            next = (shot.slot + 1) % static_cast<int>(values.size());
            ++fired;
        }
        // One shot more than there are slots guarantees that the wrap is seen: five shots over
        // four slots make four steps, which cover every transition once, wherever the gun began.
        EXPECT_GE(fired, static_cast<int>(values.size()) + 1) << "gun " << gun << " fired a full turn and more";
    }

    // Holder 0 holds the slot that fires next, once the load clip has re-seated the rounds.
    static void ExpectSeated(const Magazine& m) {
        EXPECT_FALSE(m.Relocating()) << "the clip's end clears the load";
        const Ammo& next = *m.Ammos()[static_cast<size_t>(m.BulletIndex())];
        EXPECT_EQ(next.transform().parent(), m.ammoHolders[0].get()) << m.gameObject().name();
    }

    integration::GameSession game_;
};

TEST_F(MagazineLevel, TheGunsFireTheirMagazinesSlotBySlotAndDoubledOutOfPhase) {
    ASSERT_TRUE(Playing());
    MagazineManager* magazines = MagazineManager::Instance.get();
    ASSERT_TRUE(magazines && magazines->Magazine1() && magazines->Magazine2());
    Magazine& first = *magazines->Magazine1();
    Magazine& second = *magazines->Magazine2();
    Gun* gun1 = GunManager::Instance->Gun1();
    ASSERT_TRUE(gun1);
    EXPECT_TRUE(first.Active());
    EXPECT_EQ(first.currentGun.get(), gun1);
    EXPECT_FALSE(second.gameObject().activeSelf());

    // All four values differ, so a shot from the wrong slot also shows up as a wrong value, and
    // 1.5 makes the label print a fraction.
    const std::vector<float> values{3, 1.5f, 7, 12};
    ASSERT_EQ(first.ammoRepeat, static_cast<int>(values.size()));
    // Only the first four slots are changed by hand. The loop below then expects the change in
    // every repeat, so slot 5 must hold 1.5 (5 % 4 = 1), and also in the second magazine, which is
    // still inactive.
    for (size_t i = 0; i < values.size(); ++i) magazines->ChangeAmmo(first.Ammos()[i].get(), values[i]);
    for (size_t i = 0; i < first.Ammos().size(); ++i) {
        const Ammo& slot = *first.Ammos()[i];
        EXPECT_EQ(slot.Value(), values[i % values.size()]);
        EXPECT_EQ(slot.TextMesh()->text, Utils::LimitedFloatWithDot(values[i % values.size()], 1, true));
        EXPECT_EQ(second.Ammos()[i]->Value(), slot.Value());
    }

    size_t mark = Mark();
    Run(200);
    ASSERT_EQ(BA::gameStatus, BA::GameStatus::Playing);
    ExpectCycle(ShotsSince(mark), 1, values);
    EXPECT_EQ(first.transform().position(), gun1->MagHolder()->position()) << "the magazine rides with its gun";
    // The 200 frames may end in the middle of a load clip, when the rounds are not yet back in
    // their holders, so the seating is checked only after the clip has finished.
    ASSERT_TRUE(RunUntil([&] { return !first.Relocating(); }, 30));
    ExpectSeated(first);

    GunManager::Instance->DoubleGun();
    Gun* gun2 = GunManager::Instance->Gun2();
    ASSERT_TRUE(gun2);
    EXPECT_TRUE(second.Active());
    EXPECT_EQ(second.currentGun.get(), gun2);
    // A fresh mark leaves out the shots fired while there was a single gun, which would break the
    // alternation checked below.
    mark = Mark();
    Run(200);
    ASSERT_EQ(BA::gameStatus, BA::GameStatus::Playing);
    const auto shots = ShotsSince(mark);
    ExpectCycle(shots, 1, values);
    ExpectCycle(shots, 2, values);
    // ExpectCycle looks at each gun alone and cannot see how the two interleave, so neighbouring
    // shots are compared here: 1, 2, 1, 2 passes, while 1, 1, 2 fails.
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_NE(shots[i].gun, shots[i - 1].gun) << "the guns take turns";
    EXPECT_EQ(second.transform().position(), gun2->MagHolder()->position());
    ASSERT_TRUE(RunUntil([&] { return !first.Relocating() && !second.Relocating(); }, 30));
    ExpectSeated(first);
    ExpectSeated(second);

    // Comes last because it takes apart the racks that the checks above rely on. Afterwards each
    // round must have a body driven by physics and its value label hidden, in both magazines.
    magazines->EnableRagdoll();  // a lost run breaks the racks apart
    for (const Magazine* m : {&first, &second}) {
        for (const auto& slot : m->Ammos()) {
            ASSERT_TRUE(slot->Rigidbody());
            EXPECT_FALSE(slot->Rigidbody()->isKinematic);
            EXPECT_FALSE(slot->canvas->activeSelf());
        }
    }
}

}  // namespace

// Which collected ammo an automatic placement swaps into which magazine slot.
#include <vector>

#include <gtest/gtest.h>

#include "ammo/Ammo.h"
#include "midgame/MidGame.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {

// The engine member gives each test a world of its own, so ammo left over from one test never
// enters the lists of another.
class Pairing : public ::testing::Test {
protected:
    engine::Engine engine;

    // Values go straight into the field and no frame is stepped: pairing needs nothing but the
    // numbers. The result keeps the order of the input, which matters because ties are settled by
    // position.
    std::vector<Ammo*> Make(const std::vector<float>& values) {
        std::vector<Ammo*> out;
        for (float v : values) {
            auto* ammo = engine::SceneObject::Create("Ammo")->AddComponent<Ammo>();
            ammo->_value = v;
            out.push_back(ammo);
        }
        return out;
    }
    // The slot values once every pair has swapped.
    static std::vector<float> After(const std::vector<Ammo*>& slots, const std::vector<MidGame::Swap>& swaps) {
        // Works out the outcome on paper, as Pairs only names the swaps and moves nothing. A slot
        // found in no pair keeps its own value; were a slot paired twice, the last pair would
        // count.
        std::vector<float> out;
        for (Ammo* slot : slots) {
            float v = slot->Value();
            for (const auto& [low, collected] : swaps)
                if (low == slot) v = collected->Value();
            out.push_back(v);
        }
        return out;
    }
};

// First case traced: 6 takes the slot with 3; 2 is offered the 4 and is refused, which leaves that
// slot free; 9 then takes the 4. That makes two swaps and 5, 6, 8, 9.
TEST_F(Pairing, EachCollectedAmmoInRowOrderTakesTheWeakestRemainingSlotWhenStronger) {
    const struct {
        std::vector<float> slots, collected;
        std::vector<float> after;
        size_t swaps;
    } cases[] = {
        {{5, 3, 8, 4}, {6, 2, 9}, {5, 6, 8, 9}, 2},
        {{5, 6}, {7, 4}, {7, 6}, 1},        // 4 is offered the 6 and is not stronger
        {{3, 3}, {5}, {5, 3}, 1},           // equal lowest: the earlier slot first
        {{5, 6, 7}, {1, 2, 5}, {5, 6, 7}, 0},  // all weaker, or equal
    };
    for (const auto& c : cases) {
        const std::vector<Ammo*> slots = Make(c.slots);
        const std::vector<Ammo*> collected = Make(c.collected);
        const auto swaps = MidGame::Pairs(slots, collected, static_cast<int>(collected.size()));
        EXPECT_EQ(swaps.size(), c.swaps) << ::testing::PrintToString(c.slots);
        EXPECT_EQ(After(slots, swaps), c.after) << ::testing::PrintToString(c.slots);
    }
}

TEST_F(Pairing, StaysWithinTheRowAndTheLiveSlots) {
    // The count of 9 is cut to the row of three. 5 takes the 1, 6 takes the 2, and 7 finds no slot
    // left.
    const std::vector<Ammo*> slots = Make({1, 2});
    const std::vector<Ammo*> row = Make({5, 6, 7});
    // More bullets reached the collector than its row holds: only the row counts.
    auto swaps = MidGame::Pairs(slots, row, 9);
    ASSERT_EQ(swaps.size(), 2u) << "more stronger ammo than slots: the slots run out first";
    EXPECT_EQ(swaps[0], MidGame::Swap(slots[0], row[0]));
    EXPECT_EQ(swaps[1], MidGame::Swap(slots[1], row[1]));
    EXPECT_TRUE(MidGame::Pairs({}, row, 3).empty());
    EXPECT_TRUE(MidGame::Pairs(slots, row, 0).empty());
}

TEST_F(Pairing, LowestAmmoPrefersTheEarliestOfEqualValues) {
    const std::vector<Ammo*> ammos = Make({4, 2, 9, 2});
    EXPECT_EQ(MidGame::LowestAmmo(ammos), ammos[1]);
    // An empty list gives null, so a caller has to test the result before using it.
    EXPECT_EQ(MidGame::LowestAmmo({}), nullptr);
}

}  // namespace

#include "AllocationCounter.h"
#include "MagazineRig.h"

namespace {

using Steady = MagazineRig;

// Re-seating is left out: it reparents every round, and the engine's reparenting builds its list of hooks.
TEST_F(Steady, FiringFromBothMagazinesAllocatesNothingOnceRunning) {
    Build({2, 4, 6, 8}, 8);
    engine::EventStream::CaptureTo(nullptr);
    BaseAssets::BA::gameStatus = BaseAssets::BA::GameStatus::Playing;
    guns->DoubleGun();
    Frames(60);
    const int before1 = mag1->BulletIndex(), before2 = mag2->BulletIndex();
    allocationCounting = true;
    Frames(100);  // about three shots from each gun
    allocationCounting = false;
    EXPECT_EQ(allocationCount, 0);
    EXPECT_NE(mag1->BulletIndex(), before1);
    EXPECT_NE(mag2->BulletIndex(), before2);
}

}  // namespace

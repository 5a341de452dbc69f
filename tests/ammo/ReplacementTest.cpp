/*
 * Checks how a collected ammo takes a place in a magazine: finding the slot under it, swapping by
 * hand or automatically, and the look shown during placement. A test calls Build for two linked
 * magazines, acts on a slot and steps frames while the ammo fly. Slots past the given values
 * mirror earlier ones, so a new value must also turn up in the mirrors of both magazines.
 * ContinueMoving on the shared game manager selects the running or the standing behaviour.
 */
#include "MagazineRig.h"
#include "platform/core/Math.h"

namespace {

using Replacement = MagazineRig;

// A collected ammo of the collector's row, outside the magazine.
Ammo* Collected(float value, const glm::vec3& position) {
    auto* o = engine::SceneObject::Create("Collected");
    o->transform().SetPosition(position);
    auto* ammo = o->AddComponent<Ammo>();
    ammo->Init();
    ammo->SetValue(value);
    return ammo;
}

// The nearest slot is returned even when it is refused, so flag and slot are checked apart. At z
// -0.95 the closest holder is the fourth, at -0.9. It is well within reach, but with two values in
// four slots it mirrors the second and is turned down.
TEST_F(Replacement, OnlyALiveSlotWithinReachTakesADraggedAmmo) {
    Build({1, 2}, 4);  // holders every 0.3 along -z; reach 0.5
    const glm::vec3 row = mag1->transform().position();
    const struct {
        glm::vec3 at;
        int nearest;
        bool ok;
    } cases[] = {
        {row + glm::vec3(0, 0.2f, 0), 0, true},    {row + glm::vec3(0, 0, -0.32f), 1, true},
        {row + glm::vec3(0, 0, -0.95f), 3, false},  // a mirror, close
        {row + glm::vec3(0.6f, 0, 0), 0, false},    // too far
        {row + glm::vec3(0, 0, -0.15f), 0, true},   // a tie keeps the earlier entry
    };
    auto* probe = engine::SceneObject::Create("Probe");
    for (const auto& c : cases) {
        probe->transform().SetPosition(c.at);
        const auto [ok, slot] = mag1->GetAmmoClosest(probe->transform());
        EXPECT_EQ(ok, c.ok) << c.at.x << " " << c.at.z;
        EXPECT_EQ(slot, Slot(mag1, c.nearest)) << c.at.x << " " << c.at.z;
    }
    mag1->ammos.clear();
    const auto [ok, slot] = mag1->GetAmmoClosest(probe->transform());
    EXPECT_FALSE(ok);
    EXPECT_EQ(slot, nullptr);
}

TEST_F(Replacement, ADraggedAmmoSwapsAtOnceAndTheOldValueIsThrownOut) {
    Build({3, 4}, 4);
    int replaced = 0;
    mag1->onReplace.Add([&] { ++replaced; });
    Ammo* slot = Slot(mag1, 1);
    const glm::vec3 seat = slot->transform().position();
    Ammo* dragged = Collected(9, seat + glm::vec3(0.1f, 0, 0.1f));
    const glm::vec3 from = dragged->transform().position();

    // The values change hands inside the call, and the slot jumps to where the dragged ammo was.
    // The frames that follow bring it back to its seat, and Replacing stays true until then.
    mag1->ReplaceAmmo(slot, dragged);
    EXPECT_TRUE(mag1->Replacing());
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(slot->Value(), 9);
    EXPECT_EQ(Slot(mag1, 3)->Value(), 9);  // its mirror
    EXPECT_EQ(Slot(mag2, 1)->Value(), 9);
    EXPECT_EQ(dragged->Value(), 4);
    EXPECT_EQ(slot->transform().position(), from);
    Frames(31);
    EXPECT_TRUE(slot->transform().position() == seat);
    EXPECT_FALSE(mag1->Replacing());
    EXPECT_NEAR(glm::distance(dragged->transform().position(), from + engine::kForward * 2.0f), 0, 1e-4);
}

TEST_F(Replacement, AutomaticPlacementFliesInFirstThenSwapsWithoutTheManualFlags) {
    Build({3, 4}, 4);
    int replaced = 0;
    mag1->onReplace.Add([&] { ++replaced; });
    Ammo* slot = Slot(mag1, 0);
    const glm::vec3 seat = slot->transform().position();
    Ammo* collected = Collected(7, seat + glm::vec3(0, -1, -5));

    mag1->ReplaceAmmoAuto(slot, collected);  // runner moving on: a curve in 0.25 s
    // Ten frames fall short of the 0.25 s flight and sixteen pass it, which brackets the moment of
    // the swap.
    Frames(10);
    EXPECT_EQ(slot->Value(), 3) << "no swap while it flies in";
    Frames(6);
    EXPECT_EQ(slot->Value(), 7);
    EXPECT_EQ(Slot(mag2, 2)->Value(), 7);
    EXPECT_EQ(collected->Value(), 3);
    EXPECT_FALSE(mag1->Replacing());
    Frames(20);
    EXPECT_NEAR(glm::distance(slot->transform().position(), seat), 0, 1e-4);
    EXPECT_NEAR(glm::distance(collected->transform().position(), seat + engine::kForward), 0, 1e-4);
    // Unlike a manual swap, the automatic one does not raise onReplace.
    EXPECT_EQ(replaced, 0);

    BaseAssets::GameManager::Instance->ContinueMoving = false;  // straight in over 0.3 s
    Ammo* second = Collected(8, seat + glm::vec3(0, -1, -5));
    mag1->ReplaceAmmoAuto(Slot(mag1, 1), second);
    Frames(17);
    EXPECT_EQ(Slot(mag1, 1)->Value(), 4);
    Frames(2);
    EXPECT_EQ(Slot(mag1, 1)->Value(), 8);
}

TEST_F(Replacement, ThePlacementLookHidesMirrorTextsAndGreysMirrors) {
    Build({3, 4}, 4);
    BaseAssets::GameManager::Instance->ContinueMoving = false;
    manager->MidGameStart();
    for (Magazine* m : {mag1, mag2}) {
        for (int i = 0; i < 4; ++i) {
            Ammo* a = Slot(m, i);
            const bool shown = !a->imitate;
            EXPECT_EQ(a->canvas->activeSelf(), shown) << i;
            // activeSelf reads the object's own flag and ignores its parents, so the two texts
            // must be switched on mirrors too, although their canvas is hidden.
            EXPECT_FALSE(a->TextMesh()->gameObject().activeSelf());
            EXPECT_TRUE(a->_textMesh1->gameObject().activeSelf());
        }
    }
    EXPECT_TRUE(Slot(mag2, 0)->imitate) << "every entry of the second magazine mirrors the first";
    // Materials are compared by address: a live slot keeps the rig's own material and a mirror
    // gets the grey one.
    EXPECT_EQ(Drawn(Slot(mag1, 0)), &own);
    EXPECT_EQ(Drawn(Slot(mag1, 2)), &grey);
    EXPECT_EQ(Drawn(Slot(mag2, 0)), &grey);
    mag1->ChangeAmmo(Slot(mag1, 0), 20);  // a new look for a mirror is grey at once
    EXPECT_EQ(Drawn(Slot(mag1, 0)), &own);
    EXPECT_EQ(Drawn(Slot(mag1, 2)), &grey);
    EXPECT_EQ(Drawn(Slot(mag2, 0)), &grey);
    manager->MidGameEnd();
    for (Ammo* a : {Slot(mag1, 2), Slot(mag2, 0), Slot(mag2, 1)}) EXPECT_EQ(Drawn(a), &own);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Slot(mag1, i)->canvas->activeSelf());
        EXPECT_TRUE(Slot(mag1, i)->TextMesh()->gameObject().activeSelf());
        EXPECT_FALSE(Slot(mag1, i)->_textMesh1->gameObject().activeSelf());
    }

    BaseAssets::GameManager::Instance->ContinueMoving = true;  // moving on: the running texts stay
    manager->MidGameStart();
    EXPECT_TRUE(Slot(mag1, 0)->TextMesh()->gameObject().activeSelf());
    EXPECT_FALSE(Slot(mag1, 2)->canvas->activeSelf());
    manager->MidGameEnd();

    // The ragdoll hides the canvas of live slots as well, not just of mirrors.
    manager->EnableRagdoll();
    for (Magazine* m : {mag1, mag2})
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(Slot(m, i)->canvas->activeSelf());
}

}  // namespace

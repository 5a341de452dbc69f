/*
 * Covers the win screen's glove panel and the dressing of hands in the saved glove. A panel test
 * sets the level first, builds the object tree with its root inactive, and then activates the
 * root, which starts the panel with all its fields wired. From there the fixture's clock drives
 * the fill, the unlocked picture and the claim button in turn. The hand test builds its hands
 * before the manager, then reads the materials straight after the manager is activated.
 */
#include <gtest/gtest.h>

#include "OffersFixture.h"
#include "offers/GloveManager.h"
#include "offers/GloveStudio.h"
#include "offers/Hand.h"
#include "offers/RewardedGloveItemMainPanel.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace engine;
using BaseAssets::BA;

namespace {
// The win screen's glove panel with `pictures` progress pictures, over a glove manager with bonuses.
struct GlovePanel {
    OffersFixture& f;
    SceneObject *root, *pictures, *button, *unlocked;
    RewardedGloveItemMainPanel* panel;
    Text *progress, *level, *rateNow, *rateNext;

    // The glove manager and studio are activated here, while the panel's root stays off until the
    // test turns it on. The claim button and the unlocked picture start hidden, so seeing them
    // active means the panel opened them.
    GlovePanel(OffersFixture& fixture, int pictureCount, float speed = 1) : f(fixture) {
        SceneObject* gloves = f.Object("Gloves", nullptr, false);
        auto* manager = gloves->AddComponent<GloveManager>();
        // There is one more entry than there are pictures, so the last glove still has a next
        // value: with 3 pictures, hand index 2 reads entry 3.
        for (int k = 0; k <= pictureCount; ++k)
            manager->gloveBaseValues.push_back({.FireRate = static_cast<float>(k), .Range = 2.0f * k});
        gloves->AddComponent<GloveStudio>();
        gloves->SetActive(true);

        root = f.Object("Glove Panel", nullptr, false);
        pictures = f.Object("Pictures", root);
        for (int k = 0; k < pictureCount; ++k) f.Object("Picture", pictures)->AddComponent<Image>();
        button = f.Object("Claim", root, false);
        unlocked = f.Object("Unlocked", root, false);
        panel = root->AddComponent<RewardedGloveItemMainPanel>();
        panel->rewardedGlowItemParentPanel = pictures;
        panel->button = button;
        panel->unlockedItemPanel = unlocked;
        panel->speed = speed;
        panel->progressText = progress = f.Object("Progress", root)->AddComponent<Text>();
        panel->levelText = level = f.Object("Level", root)->AddComponent<Text>();
        panel->fireRateCurrentValueText = rateNow = f.Object("Rate Now", root)->AddComponent<Text>();
        panel->fireRateUnlockedValueText = rateNext = f.Object("Rate Next", root)->AddComponent<Text>();
    }
    // Returns -1 when no picture has been chosen for filling, a value no real fill amount takes.
    float Fill() const { return panel->imageFill ? panel->imageFill->fillAmount : -1; }
};
}  // namespace

// Every four won levels fill the bar toward the next glove; BA.Level is the number of the level just won.
TEST(GlovePanel, FillsAQuarterPerWonLevelAndOffersTheGloveWhenFull) {
    struct Row {
        int won;
        int handIndex;
        const char* progress;
    };
    // The rows follow hand index (won - 1) / 4 and a quarter for each level within the group.
    // Level 5 gives 4 / 4 = 1 with remainder 0, so the second glove starts at 25%; level 8 gives
    // index 1 with remainder 3, so it is full.
    const Row rows[] = {{1, 0, "25%"}, {2, 0, "50%"}, {3, 0, "75%"}, {4, 0, "100%"}, {5, 1, "25%"}, {8, 1, "100%"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.won);
        OffersFixture f;
        BA::SetLevel(r.won);
        GlovePanel g(f, 3);
        g.root->SetActive(true);
        EXPECT_EQ(g.panel->HandIndex(), r.handIndex);
        EXPECT_EQ(GloveStudio::Instance->GloveIndex(), r.handIndex);
        EXPECT_EQ(g.level->text, "Level" + std::to_string(r.won));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(g.pictures->transform().GetChild(k)->gameObject().activeSelf(), k == r.handIndex);
        // The current rate stays at +0 even in the rows with hand index 1, so it does not follow
        // the glove on offer; the next rate does.
        EXPECT_EQ(g.rateNow->text, "+0");
        EXPECT_EQ(g.rateNext->text, "+" + std::to_string(r.handIndex + 1));
        f.Run(1.05f);  // the bar fills in one second at speed 1
        EXPECT_EQ(g.progress->text, r.progress);
        const bool full = std::string(r.progress) == "100%";
        // The clock now stands at 1.45 seconds, and the next run takes it to 1.55, on either side
        // of the unlocked picture's moment at 1.5.
        f.Run(0.4f);
        EXPECT_FALSE(g.unlocked->activeSelf()) << "half a second after the fill";
        f.Run(0.1f);
        EXPECT_EQ(g.unlocked->activeSelf(), full);
        // This reaches 2.95 seconds and the next run 3.1, on either side of the claim button's
        // moment at 3.
        f.Run(1.4f);
        EXPECT_FALSE(g.button->activeSelf()) << "another second and a half";
        f.Run(0.15f);
        EXPECT_EQ(g.button->activeSelf(), full);
        const auto events = f.Events("glove");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["index"], r.handIndex);
    }
}

TEST(GlovePanel, WithEveryGloveOfferedItsContentIsHiddenAndNothingAnimates) {
    OffersFixture f;
    BA::SetLevel(13);  // hand index 3 with pictures 0 to 2
    GlovePanel g(f, 3);
    g.root->SetActive(true);
    EXPECT_TRUE(g.panel->isNoGlovesLeft);
    for (Transform* child : g.root->transform().children()) EXPECT_FALSE(child->gameObject().activeSelf());
    f.Run(3);
    EXPECT_FALSE(g.button->activeSelf());
    EXPECT_TRUE(f.Events("glove").empty());
}

TEST(GlovePanel, SpeedTwoFillsTheBarInHalfASecond) {
    OffersFixture f;
    BA::SetLevel(2);
    GlovePanel g(f, 3, 2);
    g.root->SetActive(true);
    // Halfway through the half second the bar stands near 0.25, half of its 50% goal, so it climbs
    // from empty and not from the previous level's 25%.
    f.Run(0.25f);
    EXPECT_GT(g.Fill(), 0.2f);
    EXPECT_LT(g.Fill(), 0.3f);
    f.Run(0.3f);
    EXPECT_FLOAT_EQ(g.Fill(), 0.5f);
}

TEST(GloveManager, DressesEveryHandInTheSavedGlove) {
    for (int worn : {0, 2}) {
        OffersFixture f;
        BA::SaveData.boughtGloveIndex = worn;
        Material plain, ember, ocean, cuff;
        // A hand with a two-material mesh at child 1, and one built of parts under a gun model.
        SceneObject* meshHand = f.Object("Mesh Hand", nullptr, false);
        f.Object("Bone", meshHand);
        auto* skin = f.Object("Skin", meshHand)->AddComponent<MeshRenderer>();
        // Both slots start with the cuff material, so the check below proves that both are
        // written: slot 0 becomes plain and slot 1 the worn glove.
        skin->SetSharedMaterials({&cuff, &cuff});
        meshHand->AddComponent<Hand>();
        SceneObject* gun = f.Object("Gun", nullptr, false);
        SceneObject* partsHand = f.Object("Parts Hand", gun);
        partsHand->AddComponent<Hand>();
        SceneObject* glove = f.Object("Glove", partsHand);
        auto* palm = f.Object("Palm", glove)->AddComponent<MeshRenderer>();
        palm->SetSharedMaterial(&plain);
        auto* band = f.Object("Cuff", glove)->AddComponent<MeshRenderer>();
        band->SetSharedMaterial(&cuff);
        meshHand->SetActive(true);

        // The manager comes last because it collects the hands when it is activated, and both must
        // exist by then. The gun is still inactive at that point.
        f.Make<GloveManager>("Gloves", nullptr, [&](GloveManager& m) { m.gloveMaterials = {&plain, &ember, &ocean}; });
        ASSERT_EQ(GloveManager::Instance->hands.size(), 2u) << "inactive hands too";
        Material* wornMaterial = std::vector<Material*>{&plain, &ember, &ocean}[worn];
        EXPECT_EQ(skin->sharedMaterials(), (std::vector<Material*>{&plain, wornMaterial}));
        EXPECT_EQ(palm->sharedMaterial(), wornMaterial);
        // The palm started with plain, which is in the glove list, and was changed; the cuff
        // material is not in the list and stays.
        EXPECT_EQ(band->sharedMaterial(), &cuff);
    }
}

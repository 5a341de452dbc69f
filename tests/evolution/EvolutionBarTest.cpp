/*
 * Checks how evolution gains reach the bar's counter, fill and text, and how a released bullet
 * travels to the bar and hands over its value. Each test creates a WeaponRig with the models'
 * thresholds, adds the components and steps at least one frame before acting on them. Gains then
 * go in as the first argument of UpdateValues, and the displays follow from there. A bullet goes
 * the longer way: Collect drops it, a delay passes, it flies its legs, and only on arrival is its
 * value added.
 */
#include <string>

#include <gtest/gtest.h>

#include "ammo/FlyToTargetList.h"
#include "economy/CurveMover.h"
#include "evolution/EvolutionBar.h"
#include "evolution/EvolutionBullet.h"
#include "evolution/EvolutionBulletCounter.h"
#include "evolution/EvolutionFill.h"
#include "evolution/EvolutionText.h"
#include "framework/BA.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "weapons/WeaponRig.h"
#include "world/ForceScript.h"

using engine::SceneObject;
using weapons_test::Models;
using weapons_test::WeaponRig;

namespace {

// Starts at scale zero, which is the hidden state, so a scale of one later shows that a gain
// brought the counter up.
EvolutionBulletCounter* Counter(float showTime) {
    SceneObject* o = SceneObject::Create("Counter");
    o->transform().SetLocalScale(glm::vec3(0));
    auto* counter = o->AddComponent<EvolutionBulletCounter>();
    counter->showTime = showTime;
    counter->textMesh = o->AddComponent<engine::Text>();
    return counter;
}

TEST(EvolutionCounter, SumsTheGainsSinceItLastHidAndHidesShowTimeAfterTheLastOne) {
    WeaponRig rig(Models{{0}, {100}});
    EvolutionBulletCounter* counter = Counter(1);
    rig.Frames(1);
    std::vector<std::string> shown;
    // The gains come 30 frames, or 0.5 s, apart, within the show time of 1 s, so each one restarts
    // the countdown and adds to the sum: 2, 5, 10. After the loop 1.5 s have passed since the
    // first gain and the counter is still up.
    for (float value : {2.0f, 3.0f, 5.0f}) {
        rig.items->UpdateValues(value, 0, 0, 0, 0, 0);
        shown.push_back(counter->textMesh->text);
        rig.Frames(30);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"+2", "+5", "+10"}));
    EXPECT_EQ(counter->transform().localScale(), glm::vec3(1));
    EXPECT_TRUE(counter->countdown);
    // The 30 frames at the end of the loop count as well: 30 + 40 = 70 frames. Hiding also sets
    // the sum back to zero, so the next gain starts a new one.
    rig.Frames(40);  // 1.17 s after the last gain
    EXPECT_FALSE(counter->countdown);
    EXPECT_FLOAT_EQ(counter->currentValue, 0);

    rig.items->UpdateValues(0.25f, 0, 0, 0, 0, 0);
    EXPECT_EQ(counter->textMesh->text, "+0.2");  // one decimal, halves to even
    rig.items->UpdateValues(-4, 0, 0, 0, 0, 0);  // a loss never reaches the counter
    EXPECT_FLOAT_EQ(counter->currentValue, 0.25f);
}

TEST(EvolutionCounter, ShowsTheBulletsValueWhileTheWeaponGainsItScaledByTheTargetLevel) {
    WeaponRig rig(Models{{0}, {100}});
    // At this level a gain of 10 raises the weapon's evolution by 11. The counter still shows the
    // plain 10, so the scaling must not be applied to the value it receives.
    BaseAssets::BA::SaveData.evoTargetLevel = 5;
    EvolutionBulletCounter* counter = Counter(1);
    rig.Frames(1);
    rig.items->UpdateValues(10, 0, 0, 0, 0, 0);
    EXPECT_EQ(counter->textMesh->text, "+10");
    EXPECT_FLOAT_EQ(rig.items->UpgradeValues().Evolution, 11);
}

struct FillParts {
    EvolutionFill* fill;
    engine::Image* image;
    engine::Slider* slider;
};

// The image and the slider sit on the fill's own object and are added before it. Both are returned
// because the fill drives the two together.
FillParts Fill() {
    SceneObject* o = SceneObject::Create("Fill");
    auto* image = o->AddComponent<engine::Image>();
    auto* slider = o->AddComponent<engine::Slider>();
    return {o->AddComponent<EvolutionFill>(), image, slider};
}

TEST(EvolutionBarFill, IsTheWayFromThisModelsThresholdToTheNextUnclampedAndFullOnTheLastModel) {
    WeaponRig rig(Models{{0}, {100}, {200}});
    FillParts parts = Fill();
    rig.Frames(2);
    EXPECT_FLOAT_EQ(parts.image->fillAmount, 0);

    // 150 is past the second model's threshold of 100, so the fill is measured from there: (150 -
    // 100) / (200 - 100) = 0.5.
    rig.items->UpdateValues(150, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(parts.image->fillAmount, 0.5f);
    EXPECT_FLOAT_EQ(parts.slider->value(), 0.5f);

    // Written directly, not through UpdateValues, so the second model stays current and the
    // fraction can pass one: (250 - 100) / 100 = 1.5.
    rig.items->_calculatedValues.Evolution = 250;  // past the next threshold before the model switch
    EXPECT_FLOAT_EQ(EvolutionFill::Fraction(), 1.5f);

    rig.items->UpdateValues(100, 0, 0, 0, 0, 0);  // 250: the last model
    // The last model has no next threshold to measure against, so the fill is set to full instead
    // of being worked out.
    ASSERT_EQ(rig.items->NextItem(), nullptr);
    EXPECT_FLOAT_EQ(parts.image->fillAmount, 1);
}

TEST(EvolutionBarText, PutsTheAdditionBeforeTheNumberOrWithAddToEndAfterIt) {
    WeaponRig rig(Models{{0}, {100}});
    // The addition is used as it stands, with its leading space, so placing it in front gives a
    // space before EVO and none before the number.
    auto make = [](bool addToEnd) {
        SceneObject* o = SceneObject::Create("Evolution Text");
        engine::Text* text = o->AddComponent<engine::Text>();
        auto* evolution = o->AddComponent<EvolutionText>();
        evolution->addition = " EVO";
        evolution->addToEnd = addToEnd;
        return text;
    };
    engine::Text* before = make(false);
    engine::Text* after = make(true);
    rig.Frames(2);
    rig.items->UpdateValues(42.5f, 0, 0, 0, 0, 0);
    EXPECT_EQ(before->text, " EVO42.5");
    EXPECT_EQ(after->text, "42.5 EVO");
}

TEST(EvolutionBulletRelease, DropsAtOnceFliesAfterTheDelayAndIsReleasedOnlyOnce) {
    WeaponRig rig(Models{{0}, {100}});
    SceneObject* o = SceneObject::Create("Evolution Bullet");
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    auto* force = o->AddComponent<ForceScript>();
    force->direction = {0, 1, 0};
    force->force = 2;
    auto* bullet = o->AddComponent<EvolutionBullet>();
    bullet->_forceScript = force;
    bullet->evolutionValue = 7;
    rig.Frames(1);

    // The delay of 1.4 s is 84 frames. The bullet must still be waiting after 80 and flying after
    // 86, when its body is kinematic again and the force is switched off, so that physics no
    // longer moves it.
    bullet->Collect(1.4f);
    EXPECT_FALSE(body->isKinematic);  // pushed at once
    // Had this call counted, the flight would have begun after 6 frames, well before the checks at
    // 80.
    bullet->Collect(0.1f);            // ignored
    rig.Frames(80);                   // 1.33 s
    EXPECT_TRUE(o->activeSelf());
    EXPECT_FLOAT_EQ(rig.items->UpgradeValues().Evolution, 0);
    rig.Frames(6);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(force->enabled());
}

TEST(EvolutionBulletRelease, APushedReleaseAddsItsForceAndSetsTheSidewaysDirection) {
    WeaponRig rig(Models{{0}, {100}});
    SceneObject* o = SceneObject::Create("Evolution Bullet");
    o->AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* force = o->AddComponent<ForceScript>();
    force->direction = {0, 1, 0.5f};
    force->force = 2;
    auto* bullet = o->AddComponent<EvolutionBullet>();
    bullet->_forceScript = force;
    rig.Frames(1);
    // The 3 is added to the force of 2, giving 5, and -1.5 replaces only the x of the direction,
    // so y 1 and z 0.5 stay. Both take effect after the drop delay of 0.5 s, which is 30 frames;
    // the 31 stepped below go just past it.
    bullet->Collect(3, 0, 0.5f, 2, -1.5f);
    EXPECT_FLOAT_EQ(force->ForceValue(), 2);  // nothing before the drop delay
    rig.Frames(31);
    EXPECT_FLOAT_EQ(force->ForceValue(), 5);
    EXPECT_EQ(force->ForceDirection(), glm::vec3(-1.5f, 1, 0.5f));
}

TEST(EvolutionBulletRelease, FliesThroughTheBarsTwoPointsJoinsTheInterfaceAtTheFirstAndAddsItsValueOnArrival) {
    WeaponRig rig(Models{{0}, {100}});
    SceneObject* barObject = SceneObject::Create("Bar");
    auto* bar = barObject->AddComponent<EvolutionBar>();
    SceneObject* pre = SceneObject::Create("Pre", &barObject->transform());
    pre->transform().SetLocalPosition({0, 5, 0});
    SceneObject* end = SceneObject::Create("End", &barObject->transform());
    end->transform().SetLocalPosition({2, 6, 0});
    bar->preFlyPoint = &pre->transform();
    bar->endFlyPoint = &end->transform();
    EvolutionBulletCounter* counter = Counter(1);

    SceneObject* o = SceneObject::Create("Evolution Bullet");
    o->AddComponent<engine::Rigidbody>()->isKinematic = true;
    o->AddComponent<CurveMover>();
    auto* flight = o->AddComponent<FlyToTargetList>();
    std::vector<std::string> reached;
    FlyToTargetList::FlyData leg;
    leg.flySpeed = 5;  // 0.2 s a leg
    leg.scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
    // The bullet has work of its own to do when the first leg ends, and this action must still run
    // beside it.
    leg.ReachAction = [&](SceneObject*) { reached.push_back("own action"); };
    flight->flyData = {leg, leg};
    // flyData holds copies of leg, so clearing the action of the second leaves that of the first
    // in place.
    flight->flyData[1].ReachAction = {};
    auto* bullet = o->AddComponent<EvolutionBullet>();
    bullet->evolutionValue = 7;
    rig.Frames(1);

    bullet->Collect(0.1f);
    rig.Frames(6 + 13);  // flying since 0.1 s; the first leg ends at 0.3 s
    EXPECT_EQ(reached, std::vector<std::string>{"own action"});
    EXPECT_EQ(o->layer(), 5);
    // The second leg has only just begun, at 19 frames or 0.32 s, so the bullet is near the first
    // point but no longer exactly on it.
    EXPECT_NEAR(glm::distance(o->transform().position(), pre->transform().position()), 0, 0.3f);
    EXPECT_TRUE(o->activeSelf());
    // 33 frames in all, or 0.55 s, while the second leg ends at 0.5 s. The bullet is then switched
    // off and its 7 has been added once, as the single event confirms.
    rig.Frames(14);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FLOAT_EQ(rig.items->UpgradeValues().Evolution, 7);
    EXPECT_EQ(counter->textMesh->text, "+7");
    EXPECT_EQ(rig.Count("evolution"), 1);
}

}  // namespace

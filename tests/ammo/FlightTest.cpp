// Arcs to a moving target: duration, end point, scale, and the order of a multi-leg flight's actions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ammo/FlyToTarget.h"
#include "ammo/FlyToTargetList.h"
#include "economy/CurveMover.h"
#include "platform/content/SceneJson.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace {
// One step is a sixtieth of a second, so a flight of half a second takes about 30 steps.
constexpr double kFrame = 1.0 / 60;

// A fresh engine for each test, with helpers that make targets and flyers. Time moves only through
// StepFrames, so flight durations are measured by counting frames.
class FlightTest : public ::testing::Test {
protected:
    engine::Engine engine;

    engine::Transform* Point(const std::string& name, glm::vec3 position) {
        auto* o = engine::SceneObject::Create(name);
        o->transform().SetPosition(position);
        return &o->transform();
    }
    // Works for both the single flight and the list. Tuning is left to the test, so a field it
    // does not set keeps the component's default.
    template <class Flyer> Flyer* MakeFlyer() {
        auto* o = engine::SceneObject::Create("Flyer");
        auto* flyer = o->AddComponent<Flyer>();
        o->AddComponent<CurveMover>();
        return flyer;
    }
    // Frames until `done` holds, at most `limit`.
    template <class Done> int FramesUntil(Done done, int limit = 600) {
        // The condition is tested before each step, so 0 comes back when it already holds. If it
        // never holds the result is `limit`, 600 frames or ten seconds, which a duration check
        // then rejects.
        int frames = 0;
        while (!done() && frames < limit) {
            engine.StepFrames(1, kFrame);
            ++frames;
        }
        return frames;
    }
};

// At speed 2 a flight lasts 1 / 2 = 0.5 s, about 30 frames, whether the target is 1 or 50 units
// away. The tolerance of one and a half frames accepts 29 to 31.
TEST_F(FlightTest, LastsOneOverSpeedAtAnyDistanceAndMeetsAMovingTarget) {
    for (float distance : {1.0f, 50.0f}) {
        SCOPED_TRACE(distance);
        auto* flyer = MakeFlyer<FlyToTarget>();
        flyer->flySpeed = 2;
        flyer->flyHeight = 3;
        flyer->offset = {0, 1, 0};
        // The curve runs from 1 to 0.25 and multiplies the scale the flyer had at the start, so a
        // scale of 2 ends at 0.5 rather than at 0.25.
        flyer->scaleCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.25f);
        flyer->transform().SetLocalScale(glm::vec3(2));
        engine::Transform* target = Point("Target", {0, 0, distance});
        engine.StepFrames(1, kFrame);

        bool reached = false;
        engine::SceneObject* reachedWith = nullptr;
        flyer->Fly(target, [&](engine::SceneObject* o) {
            reached = true;
            reachedWith = o;
        });
        int frames = 0;
        while (!reached && frames < 600) {
            // The target moves before the step, so the flyer's last step sees the same position
            // the end check uses. Over about 30 frames it drifts some 3 units, far more than the
            // allowed error of 0.001.
            target->SetPosition(target->position() + glm::vec3(0.1f, 0, 0));  // the target drifts sideways
            engine.StepFrames(1, kFrame);
            ++frames;
        }
        EXPECT_NEAR(frames * kFrame, 0.5, 1.5 * kFrame);
        EXPECT_EQ(reachedWith, &flyer->gameObject());
        const glm::vec3 end = target->position() + flyer->offset;
        EXPECT_NEAR(glm::distance(flyer->transform().position(), end), 0, 1e-3f);
        EXPECT_NEAR(flyer->transform().localScale().x, 2 * 0.25f, 1e-3f);
        // `look` drops once the target is reached.
        EXPECT_FALSE(flyer->look);
    }
}

// The second call comes 5 frames into an arc of about 30. The first action must still run exactly
// once, and the 60 frames that follow would be enough for a second flight to show itself.
TEST_F(FlightTest, ASecondFlyDuringAnArcNeverCallsItsAction) {
    auto* flyer = MakeFlyer<FlyToTarget>();
    flyer->flySpeed = 2;
    flyer->scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
    engine::Transform* target = Point("Target", {0, 0, 5});
    int first = 0, second = 0;
    flyer->Fly(target, [&](engine::SceneObject*) { ++first; });
    engine.StepFrames(5, kFrame);
    flyer->Fly(target, [&](engine::SceneObject*) { ++second; });
    engine.StepFrames(60, kFrame);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// A target at the flyer's own position gives no direction to look in. The rotation starts at 90
// degrees about y, where w is about 0.71, and must turn to identity instead of becoming invalid.
TEST_F(FlightTest, TargetAtTheOwnPositionPullsTheRotationToIdentity) {
    auto* flyer = MakeFlyer<FlyToTarget>();
    // Speed 0.5 makes the flight last 2 s, so after 30 frames it is still under way and turning.
    flyer->flySpeed = 0.5f;
    flyer->lookSpeed = 10;
    flyer->scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
    flyer->transform().SetEulerAngles({0, 90, 0});
    flyer->Fly(&flyer->transform(), {});
    engine.StepFrames(30, kFrame);
    const glm::quat r = flyer->transform().rotation();
    // q and -q are the same rotation, so the sign of w does not matter; a size of 1 means
    // identity.
    EXPECT_NEAR(std::abs(r.w), 1, 1e-3f);
}

TEST_F(FlightTest, ListFliesLegsInOrderWithReachActionsThenFinishOnce) {
    auto* flyer = MakeFlyer<FlyToTargetList>();
    engine::Transform* first = Point("First", {0, 0, 4});
    engine::Transform* second = Point("Second", {3, 0, 8});
    std::vector<std::string> log;
    FlyToTargetList::FlyData leg;
    leg.flySpeed = 4;
    leg.flyHeight = 1;
    leg.scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
    leg.target = first;
    leg.ReachAction = [&](engine::SceneObject* o) {
        log.push_back("reach first");
        // The second arc has not started yet: the object stands at the first target.
        EXPECT_NEAR(glm::distance(o->transform().position(), first->position()), 0, 1e-3f);
    };
    // The list takes a copy, so `leg` can be changed and added again; the second leg keeps the
    // height and the scale curve of the first.
    flyer->flyData.push_back(leg);
    leg.target = second;
    leg.flySpeed = 2;
    // An empty action must be skipped: the second leg ends with only the finish action.
    leg.ReachAction = {};
    flyer->flyData.push_back(leg);

    engine::SceneObject* finishedWith = nullptr;
    flyer->Fly([&](engine::SceneObject* o) {
        log.push_back("finish");
        finishedWith = o;
    });
    const int frames = FramesUntil([&] { return !flyer->upt; });
    // Half a second more would reveal a finish action that runs twice.
    engine.StepFrames(30, kFrame);

    EXPECT_EQ(log, (std::vector<std::string>{"reach first", "finish"}));
    EXPECT_EQ(finishedWith, &flyer->gameObject());
    // The legs last 1 / 4 and 1 / 2 s, 0.75 s or 45 frames together. The tolerance is wider than
    // for one arc because each leg may round up to a whole frame.
    EXPECT_NEAR(frames * kFrame, 0.25 + 0.5, 2.5 * kFrame);
    EXPECT_NEAR(glm::distance(flyer->transform().position(), second->position()), 0, 1e-3f);
    EXPECT_EQ(flyer->flyData.size(), 2u);  // the template's legs are flown from a copy
}

// Target paths are resolved from the flyer itself, so "Bar/Slot" names a grandchild. Each scale
// key is a time and a value, which is why evaluating at 1 gives 0.5.
TEST_F(FlightTest, ListLegsAreTunedInContent) {
    const auto json = engine::json::parse(R"({"root": {"name": "Flyer", "components": [{"type": "FlyToTargetList",
        "flyData": [{"target": "Bar", "flyHeight": 2, "flySpeed": 3, "lookSpeed": 4, "offset": [0, 1, 0],
                     "scaleCurve": {"keys": [[0, 1], [1, 0.5]]}},
                    {"target": "Bar/Slot", "flySpeed": 5}]}],
        "children": [{"name": "Bar", "children": [{"name": "Slot"}]}]}})");
    engine::ReadContext ctx;
    ctx.file = "flyer";
    engine::SceneObject* root = engine::ReadTemplateRoot(json, ctx);
    ASSERT_TRUE(root);
    // A path or field that cannot be read would be counted here.
    EXPECT_EQ(ctx.errors, 0);
    const auto& legs = root->GetComponent<FlyToTargetList>()->flyData;
    ASSERT_EQ(legs.size(), 2u);
    EXPECT_EQ(legs[0].target.get(), root->transform().GetChild(0));
    EXPECT_EQ(legs[1].target->name(), "Slot");
    EXPECT_FLOAT_EQ(legs[0].flySpeed, 3);
    EXPECT_EQ(legs[0].offset, glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(legs[0].scaleCurve.Evaluate(1), 0.5f);
    EXPECT_FLOAT_EQ(legs[1].flySpeed, 5);
    delete root;  // a template root is detached: the reader hands it to the caller
}
}  // namespace

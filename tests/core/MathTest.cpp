// Rotations, colours, keyed curves, gradients, layers and the log.
#include <gtest/gtest.h>

#include "platform/core/Curve.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"

using namespace engine;

namespace {
// For unit quaternions, q and -q are the same rotation, so the sign of the dot product is dropped.
// Equal rotations give 0, a quarter turn apart gives about 0.29, a half turn 1.
float RotationGap(const glm::quat& a, const glm::quat& b) { return 1 - std::abs(glm::dot(a, b)); }
}  // namespace

TEST(Math, EulerAnglesRoundTripThroughQuaternions) {
    const std::vector<glm::vec3> angles = {{0, 0, 0},    {30, 45, 60}, {-30, 200, 10}, {89, 10, 20},
                                           {90, 30, 40}, {-90, 0, 15}, {120, 0, 0},    {0, -90, 0}};
    for (const glm::vec3& a : angles) {
        SCOPED_TRACE(testing::Message() << a.x << " " << a.y << " " << a.z);
        const glm::quat q = EulerToQuat(a);
        const glm::vec3 back = QuatToEuler(q);
        // Rotations are compared, not angles: at a pitch of 90 or -90 yaw and roll turn about the
        // same axis, and a pitch of 120 has an equal with a smaller pitch, so the angles may come
        // back different.
        EXPECT_LT(RotationGap(EulerToQuat(back), q), 1e-5f);
        for (int i = 0; i < 3; ++i) {
            // Each angle must come back in the range from 0 up to but not including 360.
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    // Roll, then pitch, then yaw: a pitched-down nose turned by yaw still points down.
    const glm::vec3 nose = EulerToQuat({30, 90, 0}) * kForward;
    // A pitch of 30 gives y = -sin 30 = -0.5 and leaves cos 30 = 0.866 of the length level, which
    // the yaw of 90 turns onto x.
    EXPECT_NEAR(nose.y, -0.5f, 1e-5f);
    EXPECT_NEAR(nose.x, std::sqrt(3.0f) / 2, 1e-5f);
    // -90 comes back as 270, because of the range checked above.
    EXPECT_NEAR(QuatToEuler(EulerToQuat({0, -90, 0})).y, 270.0f, 1e-3f);
}

TEST(Math, LookRotationFacesTheTargetAndKeepsUpUp) {
    // The list holds directions that are not unit length and both vertical ones, which are
    // parallel to the up axis and leave the roll undetermined.
    const std::vector<glm::vec3> directions = {{1, 0, 0}, {0, 0, -1}, {1, 2, 3}, {0, 1, 0}, {0, -1, 0}};
    for (const glm::vec3& d : directions) {
        SCOPED_TRACE(testing::Message() << d.x << " " << d.y << " " << d.z);
        const glm::quat q = LookRotation(d);
        const glm::vec3 f = q * kForward;
        EXPECT_NEAR(glm::dot(f, glm::normalize(d)), 1.0f, 1e-5f);
        // Looking straight up or down, the rotated up vector lies level and its y is about zero,
        // so those two are left out. For (1, 2, 3) the length is 3.74 and 2 < 3.70, so it is
        // checked.
        if (std::abs(d.y) < glm::length(d) * 0.99f) {
            EXPECT_GT((q * kUp).y, 0);
        }
    }
    // A zero direction cannot be normalised and must give the identity. The quaternion constructor
    // takes w first.
    EXPECT_LT(RotationGap(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0)), 1e-6f);
    EXPECT_NEAR(AngleBetween(glm::quat(1, 0, 0, 0), EulerToQuat({0, 90, 0})), 90.0f, 1e-3f);
    // A factor of 2 is clamped to 1 and lands on the end rotation instead of turning on to 180
    // degrees.
    EXPECT_LT(RotationGap(SlerpClamped(glm::quat(1, 0, 0, 0), EulerToQuat({0, 90, 0}), 2), EulerToQuat({0, 90, 0})),
              1e-6f);
    EXPECT_LT(RotationGap(SlerpClamped(glm::quat(1, 0, 0, 0), EulerToQuat({0, 90, 0}), 0.5f), EulerToQuat({0, 45, 0})),
              1e-6f);
}

TEST(Math, MoveTowardsNeverOvershoots) {
    // The step is a positive distance whichever way the target lies. In the third case just 1 is
    // left, so a step of 3 ends at 10 and not at 12.
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 3), -3);
    EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3), 10);
    const glm::vec3 v = MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 2);
    // The target is 5 away, so a step of 2 gives a vector of length 2. A step of 6 exceeds the
    // distance and must return the target exactly, hence the comparison without tolerance.
    EXPECT_NEAR(glm::length(v), 2, 1e-5f);
    EXPECT_EQ(MoveTowards(glm::vec3(0), glm::vec3(3, 4, 0), 6), glm::vec3(3, 4, 0));
}

TEST(Math, ColoursConvertToHsvAndBack) {
    // Grey and black have no defined hue, so the colours are compared after the round trip and no
    // hue is expected for them.
    const std::vector<Color> colours = {{1, 0, 0},          {0, 1, 0},          {0, 0, 1}, {0.2f, 0.6f, 0.4f},
                                        {0.5f, 0.5f, 0.5f}, {0.9f, 0.1f, 0.7f}, {0, 0, 0}};
    for (const Color& c : colours) {
        float h, s, v;
        RGBToHSV(c, h, s, v);
        const Color back = HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2), Color::White());
    // Without the clamp the result is 0 + (1 - 0) * 2 = 2 in all four channels; nothing cuts it
    // back to 1.
    EXPECT_EQ(Color::LerpUnclamped(Color(0, 0, 0, 0), Color(1, 1, 1, 1), 2), Color(2, 2, 2, 2));
}

TEST(Curve, KeyedCurvesHoldTheirEndsAndFollowTheirTangents) {
    // The line rises by 2 per unit of time. Before the first key and after the last the end values
    // hold: 0 at time -1, and 4 rather than 6 at time 3.
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(line.Evaluate(3), 4);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 10);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 5);
    EXPECT_LT(ease.Evaluate(0.1f), 1);  // slow at the start...
    EXPECT_GT(ease.Evaluate(0.9f), 9);  // ...and at the end

    AnimationCurve hill;
    hill.AddKey({2, 0});
    hill.AddKey({0, 0});
    hill.AddKey({1, 1});
    ASSERT_EQ(hill.length(), 3);
    // The keys were added with times 2, 0, 1, so finding time 1 in the middle shows that they are
    // kept sorted by time.
    EXPECT_EQ(hill.keys()[1].time, 1);
    hill.SmoothTangents();
    // Smoothing may change the slopes but not the key values: the curve still passes through 1 and
    // falls off on both sides of it.
    EXPECT_FLOAT_EQ(hill.Evaluate(1), 1);
    EXPECT_LT(hill.Evaluate(0.9f), 1);
    EXPECT_LT(hill.Evaluate(1.1f), 1);
    EXPECT_FLOAT_EQ(hill.LastKeyTime(), 2);
    EXPECT_EQ(AnimationCurve().Evaluate(5), 0);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.3f), 7);
}

TEST(Curve, GradientsBlendColourAndAlphaKeysApart) {
    Gradient g;
    g.colorKeys = {{Color(1, 0, 0), 0}, {Color(0, 0, 1), 1}};
    // The value comes first, the time second. Alpha holds 1 up to time 0.5, then falls to 0 at
    // time 1, so at 0.75 it is halfway at 0.5, while the colour keys span the whole range.
    g.alphaKeys = {{1, 0.5f}, {0, 1}};
    const Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 1);
    EXPECT_FLOAT_EQ(g.Evaluate(0.75f).a, 0.5f);
    EXPECT_FLOAT_EQ(g.Evaluate(-1).r, 1);
    EXPECT_FLOAT_EQ(g.Evaluate(2).b, 1);
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

TEST(Layers, NamesMasksAndRange) {
    // Layer names are static and outlive a test, so they are reset here and again at the end, lest
    // "Enemy" show up elsewhere.
    Layers::Reset();
    Layers::SetName(8, "Enemy");
    EXPECT_EQ(Layers::NameToLayer("Enemy"), 8);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    EXPECT_EQ(Layers::LayerToName(8), "Enemy");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // A name without a layer adds no bit, so the mask is 1 + 256 = 257.
    EXPECT_EQ(Layers::GetMask({"Default", "Enemy", "Nope"}), (1u << 0) | (1u << 8));

    Engine engine;
    SceneObject* object = SceneObject::Create("object");
    object->SetLayer(8);
    LogCapture log;
    // 32 and -1 lie just outside the range. Each call logs one error and leaves layer 8 in place;
    // the capture starts after the valid call, so it counts these two alone.
    object->SetLayer(32);
    object->SetLayer(-1);
    EXPECT_EQ(object->layer(), 8);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Enemy"), -1);
}

TEST(Log, CaptureCollectsLinesAndRestoresTheSinkBefore) {
    std::vector<std::string> outer;
    Log::Sink previous = Log::SetSink([&](LogLevel, const std::string& text) { outer.push_back(text); });
    {
        LogCapture capture;
        // The arguments are joined into one line of text, so the number 3 ends up in "no panel 3".
        Log::Warn("no panel ", 3);
        Log::Err("bad ", "thing");
        EXPECT_TRUE(capture.Contains("no panel 3"));
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
    Log::Info("after");
    // The installed sink refers to a local vector, so the one before must be put back before this
    // function returns. The vector holds just "after": the capture kept its two lines to itself
    // and then gave the sink back.
    Log::SetSink(std::move(previous));
    EXPECT_EQ(outer, (std::vector<std::string>{"after"}));
}

/*
 * Holds the animation sampling code to plain reference versions of the same sums, comparing floats
 * by their bits. The Plain functions wrap time and convert between Euler angles and quaternions
 * with direct library calls, and PlainRotation builds on them to work out a rotation track afresh
 * each frame. The tests feed both sides edge values and seeded random ones. The rotation tests
 * then run whole clips through bindings frame by frame, where each applied pose becomes the
 * rotation the next frame starts from.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include <gtest/gtest.h>

#include "platform/anim/AnimationBindings.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace engine;

namespace {

// Comparing bits tells -0 from 0, which == does not, and allows no rounding difference at all.
uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }

// The wrap written plainly with the library remainder: the playhead must match it to the bit.
float PlainWrap(double time, float length, WrapMode mode) {
    // The remainder is taken in double and only the result is narrowed. A time just under the
    // length can therefore round up to the length itself instead of wrapping to 0.
    const double L = length;
    if (mode == WrapMode::Loop) {
        double t = std::fmod(time, L);
        // fmod keeps the sign of the time: -0.25 with length 1.5 gives -0.25, then 1.25. A time of
        // -0.0 is not below zero, so it stays -0.0.
        if (t < 0) t += L;
        return static_cast<float>(t);
    }
    // There and back takes two lengths. With length 1.5, time 2 is past the turn and gives 3 - 2 =
    // 1, and time -0.25 becomes 2.75 and gives 0.25.
    double t = std::fmod(time, 2 * L);
    if (t < 0) t += 2 * L;
    return static_cast<float>(t <= L ? t : 2 * L - t);
}

TEST(Sampling, WrappedPlayheadMatchesTheLibraryRemainderToTheBit) {
    std::mt19937 random(11);
    for (float length : {0.1f, 0.7f, 1.1f, 1.5f, 1.6f, 3.0f}) {
        std::vector<double> times = {0, -0.0, length, 2.0 * length, 1e6 * length, -0.25, -3.5 * length, 1e300};
        // The wrap jumps or turns at whole multiples, so each is tried along with the doubles
        // right below and above it. The largest is 2 * 123457 * 3 = 740742, below 1e9, so the
        // second nextafter always steps up.
        for (int k : {1, 2, 3, 7, 1000, 123457})
            for (double at : {k * static_cast<double>(length), 2.0 * k * length})
                times.insert(times.end(), {at, std::nextafter(at, 0.0), std::nextafter(at, 1e9)});
        double state = 0;  // a state time grown frame by frame, as a player does
        for (int i = 0; i < 5000; ++i) times.push_back(state += std::uniform_real_distribution<float>(0, 0.05f)(random));
        for (int i = 0; i < 2000; ++i) times.push_back(std::uniform_real_distribution<double>(0, 1e7)(random));
        for (WrapMode mode : {WrapMode::Loop, WrapMode::PingPong})
            for (double t : times)
                ASSERT_EQ(Bits(WrapClipTime(t, length, mode)), Bits(PlainWrap(t, length, mode)))
                    << "time " << t << " length " << length << " mode " << static_cast<int>(mode);
    }
}

TEST(Sampling, CurveKeepsItsSegmentWithoutChangingTheValue) {
    // Uneven keys, two at the same time (a step), tangents of all kinds.
    const AnimationCurve curve(
        {{0, 0, 0, 1}, {0.3f, 2, -1, 4}, {0.3f, -1, 2, 2}, {0.35f, 5, 0, 0}, {1.2f, 1, 3, -3}, {2, 4, 0, 0}});
    std::mt19937 random(5);
    // Reaches past both ends of the keys, which run from 0 to 2.
    std::uniform_real_distribution<float> anywhere(-0.5f, 2.5f);
    // Lives across the whole loop and is not reset after a jump, so it may not fit the next time.
    // The value must equal that of the call without it all the same.
    int segment = 0;
    float t = 0;
    for (int i = 0; i < 4000; ++i) {
        // Mostly small steps forward, with jumps either way now and then.
        t = i % 50 == 0 ? anywhere(random) : t + std::uniform_real_distribution<float>(0, 0.02f)(random);
        // Random times would hardly ever hit the step itself, where two keys share the time 0.3,
        // so it is set outright.
        if (i % 97 == 0) t = 0.3f;
        ASSERT_EQ(Bits(curve.Evaluate(t, segment)), Bits(curve.Evaluate(t))) << "time " << t;
    }
}

// The Euler conversions written plainly with the library calls: the ones that clips use must give the same bits.
float PlainWrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    // Angles a hair under a full turn count as 0. This also catches a tiny negative such as
    // -1e-30, which becomes 360 when 360 is added.
    if (w >= 360.0f - 1e-4f) w = 0;
    return w;
}
glm::vec3 PlainQuatToEuler(const glm::quat& qIn) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // Column 2 is the turned forward axis, whose y is minus the sine of x. Rounding can push it
    // slightly past 1, where asin would give NaN, hence the clamp.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX), y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same line and cannot be told apart,
        // so y takes the whole turn and z is 0. For example (-90, 30, 10) reads back as about
        // (270, 40, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {PlainWrap360(glm::degrees(x)), PlainWrap360(glm::degrees(y)), PlainWrap360(glm::degrees(z))};
}
glm::quat PlainEulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The product applies from right to left: z first, then x, then y. PlainQuatToEuler assumes
    // this same order.
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

TEST(Sampling, EulerConversionsMatchThePlainLibraryCallsToTheBit) {
    std::vector<glm::vec3> angles = {{0, 0, 0},     {-0.f, 0, -0.f}, {0, 90, 0},     {0, -0.f, 200},  {90, 0, 0},
                                     {-90, 30, 10}, {89.9999f, 0, 5}, {0, 720.5f, 0}, {-400, 0, 0},   {180, 180, 0},
                                     {0, 0, -0.f},  {1e-30f, 0, 0},  {0, 359.99999f, 0}};
    std::mt19937 random(3);
    std::uniform_real_distribution<float> any(-720, 720);
    for (int i = 0; i < 3000; ++i) {
        glm::vec3 a(any(random), any(random), any(random));
        if (i % 3) a[i % 3] = 0;  // one turn about an axis or two, the others zero
        // Zeroes two neighbouring axes, the first with a sign that depends on i. For i = 5, y
        // becomes -0 and z becomes 0, so only x still turns.
        if (i % 5 == 0) a[(i / 5) % 3] = i % 2 ? -0.f : 0.f, a[(i / 5 + 1) % 3] = 0;
        angles.push_back(a);
    }
    auto same = [](const glm::vec3& a, const glm::vec3& b) {
        return Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z);
    };
    for (const glm::vec3& a : angles) {
        const glm::quat q = EulerToQuat(a), plain = PlainEulerToQuat(a);
        ASSERT_TRUE(Bits(q.w) == Bits(plain.w) && Bits(q.x) == Bits(plain.x) && Bits(q.y) == Bits(plain.y) &&
                    Bits(q.z) == Bits(plain.z))
            << a.x << " " << a.y << " " << a.z;
        const glm::vec3 back = PlainQuatToEuler(q);
        ASSERT_TRUE(same(QuatToEuler(q), back)) << a.x << " " << a.y << " " << a.z;
        // Runs through every set of axes as bits: 1 is x, 2 is y, 4 is z, so 5 asks for x and z.
        // Axes not asked for are skipped, as their value is not compared.
        for (unsigned wanted = 1; wanted < 8; ++wanted) {
            const glm::vec3 part = QuatToEulerAxes(q, wanted);
            for (int axis = 0; axis < 3; ++axis) {
                if (!(wanted & (1u << axis))) continue;
                ASSERT_EQ(Bits(part[axis]), Bits(back[axis])) << wanted << " " << axis;
            }
        }
    }
}

// What a rotation track gives with every conversion made afresh: the axes the track leaves come from the
// object's rotation, or from the angles last used while the object still has the rotation they made.
struct PlainRotation {
    // All zeros is no rotation, so the first Sample cannot match it and reads the angles from the
    // object.
    glm::quat written{0, 0, 0, 0};
    glm::vec3 used{0};

    glm::quat Sample(const AnimationTrack& track, float time, const glm::quat& current) {
        const AnimationCurve* curves[3] = {&track.x, &track.y, &track.z};
        glm::vec3 euler(0);
        if (!track.x.length() || !track.y.length() || !track.z.length())
            euler = SameBits(current, written) ? used : PlainQuatToEuler(current);
        for (int i = 0; i < 3; ++i)
            if (curves[i]->length()) euler[i] = curves[i]->Evaluate(time);
        // The angles are kept as keyed, not read back from the quaternion. An x of 120 would read
        // back as 60 with y and z turned by 180, which would spoil the axes the track leaves
        // alone.
        used = euler;
        return written = PlainEulerToQuat(euler);
    }
    static bool SameBits(const glm::quat& a, const glm::quat& b) {
        return Bits(a.w) == Bits(b.w) && Bits(a.x) == Bits(b.x) && Bits(a.y) == Bits(b.y) && Bits(a.z) == Bits(b.z);
    }
};

TEST(Sampling, RotationsComeOutAsIfConvertedEveryFrame) {
    Engine engine;
    SceneObject* root = SceneObject::Create("Root");
    struct Case {
        const char* name;
        AnimationTrack track;
    };
    std::vector<Case> cases(5);
    cases[0].name = "spin about y";
    // The tangents equal the slope, 360 / 1.5 = 240, which makes the spin even.
    cases[0].track.y = AnimationCurve({{0, 0, 240, 240}, {1.5f, 360, 240, 240}});
    cases[1].name = "x held at zero";
    cases[1].track.x = AnimationCurve({{0, 0}, {1.6f, 0}});
    cases[2].name = "roll past the pole";
    cases[2].track.x = AnimationCurve({{0, 0, 360, 360}, {1, 360, 360, 360}});
    cases[3].name = "x and z keyed";
    cases[3].track.x = AnimationCurve::Linear(0, -30, 1, 60);
    cases[3].track.z = AnimationCurve({{0, 10}, {0.5f, 10}, {1, 40}});
    cases[4].name = "every axis";
    cases[4].track.x = AnimationCurve::Linear(0, 0, 1, 20);
    cases[4].track.y = AnimationCurve::Constant(0, 1, 45);
    cases[4].track.z = AnimationCurve({{0.5f, 7}});
    for (Case& c : cases) {
        SceneObject* o = SceneObject::Create(c.name, &root->transform());
        // Starts with all three angles non-zero, so an axis without keys has a value that could
        // get lost.
        o->transform().SetLocalRotation(EulerToQuat({5, 20, -10}));
        c.track.path = c.name;
        c.track.property = AnimatedProperty::LocalRotation;
        AnimationClip clip;
        clip.tracks = {c.track};
        clip.Prepare();
        AnimationBindings bindings;
        bindings.SetRoot(root);
        Pose pose;
        PlainRotation plain;
        float time = 0;
        for (int frame = 0; frame < 400; ++frame) {
            if (frame % 37 == 36) o->transform().SetLocalRotation(EulerToQuat({float(frame), 3, 100}));  // moved by someone else
            if (frame % 11 != 10) time += 1 / 60.f;  // and now and then a frame on the same time
            // Worked out after the outside move and before Apply, so that both sides start from
            // the same current rotation.
            const glm::quat expected = plain.Sample(c.track, time, o->transform().localRotation());
            pose.ClearWritten();
            bindings.Sample(clip, time, pose);
            // The pose stores the quaternion as w, x, y, z, and this clip's only track starts at
            // value 0.
            const float want[4] = {expected.w, expected.x, expected.y, expected.z};
            for (int i = 0; i < 4; ++i)
                ASSERT_EQ(Bits(pose.values[static_cast<size_t>(i)]), Bits(want[i])) << c.name << " frame " << frame;
            // Has to come last: it gives the object the rotation that the next frame compares with
            // the one last written.
            bindings.Apply(pose);
        }
    }
}

// A roll keyed about x alone turns on past the pole; read back from the rotation each frame, it flickered
// between x and 180 - x (with y and z at 180) once x passed 90 degrees.
TEST(Sampling, ARollAboutXAloneTurnsOnPastThePole) {
    Engine engine;
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* roll = SceneObject::Create("Roll", &root->transform());
    AnimationTrack track;
    track.path = "Roll";
    track.property = AnimatedProperty::LocalRotation;
    track.x = AnimationCurve({{0, 0, 360, 360}, {1, 360, 360, 360}});
    AnimationClip clip;
    clip.tracks = {track};
    clip.Prepare();
    AnimationBindings bindings;
    bindings.SetRoot(root);
    Pose pose;
    // Starting at 1 makes the last frame land on time 1, a full turn of 360 degrees.
    for (int frame = 1; frame <= 60; ++frame) {
        const float time = static_cast<float>(frame) / 60;
        pose.ClearWritten();
        bindings.Sample(clip, time, pose);
        bindings.Apply(pose);
        const glm::quat want = EulerToQuat({360 * time, 0, 0});
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // of 0.99999 allows about half a degree of difference.
        EXPECT_GT(std::abs(glm::dot(roll->transform().localRotation(), want)), 0.99999f) << "frame " << frame;
    }
}

}  // namespace

// The frame clock, fixed steps and the seeded random numbers.
#include <cmath>
#include <limits>
#include <set>

#include <gtest/gtest.h>

#include "core/Recorder.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

using namespace engine;
using namespace coretest;

namespace {

// Counts fixed steps and remembers the delta time seen inside them.
class StepCounter : public Component {
public:
    int fixedSteps = 0, updates = 0;
    // The update delta starts at -1, so a 0 read later must have come from OnUpdate.
    float fixedDelta = 0, updateDelta = -1;
    void OnFixedUpdate() override {
        ++fixedSteps;
        // Inside a fixed step the same call gives the fixed length, 0.02, and not the frame's
        // delta.
        fixedDelta = Time::deltaTime();
    }
    void OnUpdate() override {
        ++updates;
        updateDelta = Time::deltaTime();
    }
};

StepCounter* MakeCounter() { return SceneObject::Create("clock")->AddComponent<StepCounter>(); }

}  // namespace

TEST(Time, FixedStepsRunEveryFiftiethOfASecondWhateverTheFrameRate) {
    struct Case {
        double frame;
        int frames;
        float timeScale;
        int fixedSteps;
    };
    // The expected steps are frame x frames x scale / 0.02: 60 frames of 1/60 s at scale 2 are 2
    // s, so 100 steps. Frames shorter than a step skip some, and a 0.1 s frame runs five.
    const std::vector<Case> cases = {
        {1.0 / 60, 60, 1, 50}, {1.0 / 60, 6, 1, 5},    {1.0 / 30, 30, 1, 50},    {0.02, 50, 1, 50},
        {0.1, 10, 1, 50},      {1.0 / 60, 60, 2, 100}, {1.0 / 60, 60, 0.5f, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << " x" << c.frames << " scale " << c.timeScale);
        // A new engine for each case resets the clock and the scale, so no case inherits time from
        // the one before.
        Engine engine;
        Time::SetTimeScale(c.timeScale);
        StepCounter* counter = MakeCounter();
        engine.StepFrames(c.frames, c.frame);
        EXPECT_EQ(counter->fixedSteps, c.fixedSteps);
        EXPECT_EQ(counter->updates, c.frames);
        EXPECT_FLOAT_EQ(counter->fixedDelta, 0.02f);
        EXPECT_NEAR(Time::time(), c.frame * c.frames * c.timeScale, 1e-4);
        EXPECT_NEAR(Time::unscaledTime(), c.frame * c.frames, 1e-4);
        EXPECT_EQ(Time::frameCount(), c.frames);
    }
}

TEST(Time, LongFrameIsCappedAtAThirdOfASecondOfCatchUp) {
    Engine engine;
    StepCounter* counter = MakeCounter();
    engine.Step(1.0);
    EXPECT_EQ(counter->fixedSteps, 16);  // 1/3 s of 0.02 s steps, the rest carried
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(counter->updateDelta, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    EXPECT_NEAR(Time::time(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
    // The 2/3 s above the cap is dropped and not owed. Only the 0.0133 s left over joins this 0.02
    // s, which makes one step and leaves 0.0133 s again.
    engine.Step(0.02);
    EXPECT_EQ(counter->fixedSteps, 17);  // 1/3 s - 16 steps leaves 0.0133 s, so one more step, not two
}

TEST(Time, ZeroTimeScalePausesScaledTimeAndFixedStepsButNotFrames) {
    Engine engine;
    StepCounter* counter = MakeCounter();
    engine.StepFrames(10);
    const int steps = counter->fixedSteps;
    const float time = Time::time();
    Time::SetTimeScale(0);
    engine.StepFrames(30);
    EXPECT_EQ(counter->fixedSteps, steps);
    EXPECT_EQ(counter->updates, 40);
    // Exact equality holds because a paused frame adds nothing at all, not merely very little.
    EXPECT_EQ(Time::time(), time);
    EXPECT_EQ(counter->updateDelta, 0);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
    EXPECT_NEAR(Time::unscaledTime(), 40.0 / 60, 1e-5);

    Time::SetTimeScale(-1);  // a negative scale means paused, never backwards
    engine.Step(kFrame);
    EXPECT_EQ(Time::time(), time);
}

TEST(Time, EachEngineStartsAFreshClock) {
    {
        // The inner scope destroys this engine first, so a scale of 3 or five counted frames could
        // reach the next one only through the static clock.
        Engine engine;
        Time::SetTimeScale(3);
        engine.StepFrames(5);
    }
    Engine engine;
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    Rng a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t x = a.NextU32();
        EXPECT_EQ(x, b.NextU32());
        // Two seeds may agree on a single draw by chance, so one difference among the hundred is
        // enough.
        differs |= x != c.NextU32();
    }
    EXPECT_TRUE(differs);

    Random::InitState(7);
    const float first = Random::value();
    const int second = Random::Range(0, 1000);
    // Seeding again rewinds the shared generator; the draws must then repeat in the same order,
    // since each one advances it.
    Random::InitState(7);
    EXPECT_EQ(Random::value(), first);
    EXPECT_EQ(Random::Range(0, 1000), second);
}

TEST(Random, IntegerRangeExcludesItsMaximum) {
    Rng rng(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = rng.Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The six values are -3 to 2. With 2000 draws, missing one by chance is practically
    // impossible.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(rng.Range(4, 5), 4);
    EXPECT_EQ(rng.Range(4, 4), 4);  // an empty range gives its minimum
    // The width of this range does not fit in an int, so computing it as a signed difference would
    // overflow.
    const int wide = rng.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Rng rng(9);
    // Both start beyond the opposite end of the range, so the first draw replaces them.
    float low = 10, high = -10;
    for (int i = 0; i < 5000; ++i) {
        const float v = rng.Range(-2.0f, 2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 2.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, -1.99f);
    EXPECT_GT(high, 1.99f);
    EXPECT_EQ(rng.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, InsideUnitCircleStaysWithinRadiusOneAndFillsTheDisc) {
    Rng rng(3);
    double sum = 0;
    int quadrants[4] = {0, 0, 0, 0};
    const int n = 10000;
    for (int i = 0; i < n; ++i) {
        const glm::vec2 p = rng.InsideUnitCircle();
        const float r = glm::length(p);
        ASSERT_LE(r, 1.0f + 1e-6f);
        sum += r;
        // The x sign gives 1 and the y sign 2: (-0.5, 0.3) counts in quadrant 1 and (0.5, -0.3) in
        // quadrant 2.
        quadrants[(p.x < 0) + 2 * (p.y < 0)]++;
    }
    // Drawing the radius evenly from 0 to 1 would crowd the centre and give a mean of 1/2.
    EXPECT_NEAR(sum / n, 2.0 / 3.0, 0.02);  // the mean radius of a uniformly filled disc
    // An even spread puts about 2500 points in each quadrant, so 2000 leaves wide room for chance.
    for (int q : quadrants) EXPECT_GT(q, n / 5);

    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(glm::length(rng.InsideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_NEAR(glm::length(rng.OnUnitSphere()), 1.0f, 1e-5f);
    }
}

/*
 * Checks the timing and strength of camera shakes by reading the noise gains of a virtual camera
 * frame by frame. The fixture puts the shake component on the same object as the camera and steps
 * past its start, so tests begin in a state that accepts shakes. Durations are counted in frames
 * of 1/60 s, which makes a duration end on the first frame that reaches or passes it.
 */
#include <gtest/gtest.h>

#include "camera/CameraShake.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/VirtualCamera.h"

using ShakeTypes = CameraShake::ShakeTypes;

namespace {
struct Rig {
    engine::Engine engine;
    engine::VirtualCamera* view = nullptr;
    CameraShake* shake = nullptr;

    explicit Rig(float firstShakeDelay = 0) {
        auto* object = engine::SceneObject::Create("Game Camera");
        view = object->AddComponent<engine::VirtualCamera>();
        shake = object->AddComponent<CameraShake>();
        shake->firstShakeDelay = firstShakeDelay;
        engine.StepFrames(2);  // started, and the delay (if none) has passed
    }
    float Amplitude() const { return view->noise.amplitudeGain; }
    // Frames until the noise is cut to zero, counting the first frame after the call as 1.
    int FramesUntilQuiet(int limit = 60) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.StepFrames(1);
            if (Amplitude() <= 0) return frame;
        }
        // Keeps a shake that does not end from looping forever; -1 matches none of the expected
        // frame counts.
        return -1;
    }
};
}  // namespace

TEST(CameraShake, ANamedShakeRunsForItsPatternsTimeThenCutsTheNoise) {
    Rig rig;
    ASSERT_EQ(CameraShake::Instance.get(), rig.shake);
    rig.shake->Shake(ShakeTypes::Light);
    EXPECT_EQ(rig.Amplitude(), 1.5f);
    EXPECT_EQ(rig.view->noise.frequencyGain, 1.5f);
    // 0.11 s is 6.6 frames, so the noise is cut on the seventh.
    EXPECT_EQ(rig.FramesUntilQuiet(), 7) << "the first frame with 0.11 s or more";
    EXPECT_FALSE(rig.shake->Shaking());

    struct Case {
        ShakeTypes type;
        float amplitude;
        int frames;
    };
    // The value 42 names no shake type and is expected to behave like Light: amplitude 1.5, quiet
    // after 7 frames.
    for (const Case& c :
         {Case{ShakeTypes::Soft, 1, 6}, Case{ShakeTypes::Medium, 2, 8}, Case{ShakeTypes::Heavy, 2.5f, 8},
          Case{ShakeTypes::Strong, 3, 9}, Case{static_cast<ShakeTypes>(42), 1.5f, 7}}) {
        rig.shake->Shake(c.type);
        EXPECT_EQ(rig.Amplitude(), c.amplitude) << static_cast<int>(c.type);
        EXPECT_EQ(rig.FramesUntilQuiet(), c.frames) << static_cast<int>(c.type);
    }
}

TEST(CameraShake, ANewShakeReplacesTheRunningOne) {
    Rig rig;
    rig.shake->Shake(ShakeTypes::Light);
    rig.engine.StepFrames(3);  // 0.05 s
    rig.shake->Shake(ShakeTypes::Light);
    // Had the first shake's timer kept running, the noise would have stopped 4 frames after the
    // second call instead of 7.
    EXPECT_EQ(rig.FramesUntilQuiet(), 7) << "0.11 s after the second";
}

TEST(CameraShake, ATimedShakeFadesOutAlongTheLastPatternsTime) {
    Rig rig;
    rig.shake->Shake(ShakeTypes::Strong);  // last pattern: 0.15 s, amplitude 3
    rig.FramesUntilQuiet();
    rig.shake->Shake(1.0f / 30, 5, 4);  // two frames
    EXPECT_EQ(rig.Amplitude(), 5);
    EXPECT_EQ(rig.view->noise.frequencyGain, 4);
    rig.engine.StepFrames(2);
    // Once its two frames are over, the fade follows the last pattern and not the 5 passed in: 3 x
    // (1 - 0.0333 / 0.15) is about 2.33, and one frame later 2.0.
    EXPECT_NEAR(rig.Amplitude(), 3 * (1 - (2 / 60.0f) / 0.15f), 1e-4f);
    rig.engine.StepFrames(1);
    EXPECT_NEAR(rig.Amplitude(), 3 * (1 - (3 / 60.0f) / 0.15f), 1e-4f);
    // Three frames have already passed, and 0.15 s is nine frames, so six remain.
    EXPECT_EQ(rig.FramesUntilQuiet(), 6) << "quiet at 0.15 s";
}

TEST(CameraShake, ShakesDuringTheFirstDelayAreIgnored) {
    Rig rig(0.5f);
    rig.shake->Shake(ShakeTypes::Heavy);
    rig.shake->Shake(0.2f, 4, 4);
    EXPECT_EQ(rig.Amplitude(), 0);
    EXPECT_FALSE(rig.shake->Shaking());
    // 30 frames are 0.5 s, the whole first delay, after which the same call takes effect.
    rig.engine.StepFrames(30);
    rig.shake->Shake(ShakeTypes::Heavy);
    EXPECT_EQ(rig.Amplitude(), 2.5f);
}

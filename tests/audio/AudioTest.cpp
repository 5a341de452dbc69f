#include <cmath>
#include <cstdlib>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrameSamples = 735;  // 44100 / 60
constexpr double kTau = 6.283185307179586;

// A plain tone: no envelope stages, so every sample is the wave itself.
std::unique_ptr<AudioClip> Tone(float frequency, float seconds, float volume = 0.5f) {
    auto clip = std::make_unique<AudioClip>();
    AudioLayer layer;
    layer.frequency = frequency;
    layer.duration = seconds;
    layer.volume = volume;
    layer.attack = layer.decay = layer.release = 0;
    layer.sustain = 1;
    clip->layers = {layer};
    clip->Synthesize();
    return clip;
}

AudioSource* MakeSource(AudioClip* clip) {
    auto* source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    return source;
}

TEST(AudioClip, ARecipeRendersItsWaveEnvelopeAndLayers) {
    auto tone = Tone(1000, 0.1f);
    ASSERT_EQ(tone->sampleCount(), 4410);
    const auto& s = *tone->samples();
    for (int n : {0, 7, 100, 2205, 4409})
        EXPECT_NEAR(s[static_cast<size_t>(n)], 0.5 * std::sin(kTau * 1000.0 * n / 44100), 1e-4) << n;

    // An envelope: 10 ms rise, 20 ms fall to 0.5, released to silence over the last 50 ms.
    AudioClip shaped;
    AudioLayer layer;
    layer.wave = Waveform::Square;
    layer.frequency = 100;
    layer.duration = 0.2f;
    layer.volume = 1;
    layer.attack = 0.01f, layer.decay = 0.02f, layer.sustain = 0.5f, layer.release = 0.05f;
    shaped.layers = {layer};
    shaped.Synthesize();
    auto peakAround = [&](double seconds) {  // loudest sample within a cycle from there
        float peak = 0;
        const int from = static_cast<int>(seconds * 44100);
        for (int i = from; i < from + 441 && i < shaped.sampleCount(); ++i)
            peak = std::max(peak, std::fabs((*shaped.samples())[static_cast<size_t>(i)]));
        return peak;
    };
    EXPECT_NEAR(peakAround(0.0), 1.0f, 0.05f);   // rising through the attack to full by its end
    EXPECT_NEAR(peakAround(0.1), 0.5f, 0.05f);   // sustained
    EXPECT_NEAR(peakAround(0.19), 0.1f, 0.01f);  // released to a fifth of the way
    EXPECT_NEAR((*shaped.samples()).back(), 0, 1e-3);
    EXPECT_NEAR(std::fabs((*shaped.samples())[10]), 10 / 441.0, 0.02);  // a click-free start

    // Layers start where they say and add up; the clip lasts until the last one ends.
    AudioClip layered;
    AudioLayer a = tone->layers[0], b = tone->layers[0];
    b.start = 0.05f;
    b.frequency = 500;
    layered.layers = {a, b};
    layered.volume = 0.5f;
    layered.Synthesize();
    EXPECT_EQ(layered.sampleCount(), 6615);
    const size_t n = 3000;  // both play here
    EXPECT_NEAR((*layered.samples())[n],
                0.5 * (0.5 * std::sin(kTau * 1000.0 * n / 44100) + 0.5 * std::sin(kTau * 500.0 * (n - 2205) / 44100)),
                1e-4);

    // The same recipe gives the same samples, noise included.
    AudioClip noise1, noise2;
    AudioLayer hiss;
    hiss.wave = Waveform::Noise;
    hiss.frequency = 0;
    hiss.lowpass = 2000;
    hiss.seed = 9;
    noise1.layers = noise2.layers = {hiss};
    noise1.Synthesize();
    noise2.Synthesize();
    EXPECT_EQ(*noise1.samples(), *noise2.samples());
    EXPECT_GT(std::fabs(std::accumulate(noise1.samples()->begin(), noise1.samples()->end(), 0.f,
                                        [](float m, float v) { return std::max(m, std::fabs(v)); })),
              0.05f);
}

// What one frame-locked offline run of the mixer gives for a tone played twice.
std::vector<float> RecordRun() {
    Engine engine;
    auto tone = Tone(441, 0.5f);
    AudioSource* source = MakeSource(tone.get());
    source->volume = 0.5f;
    AudioMixer& mixer = AudioMixer::Get();
    mixer.StartRecording();
    source->Play();
    engine.StepFrames(3, kFrame);
    source->Play();  // starts again from the beginning
    engine.StepFrames(2, kFrame);
    return mixer.StopRecording();
}

TEST(AudioMixer, OfflineMixingFollowsTheFrameClockAndPlayRestarts) {
    const std::vector<float> run = RecordRun();
    ASSERT_EQ(run.size(), static_cast<size_t>(5 * kFrameSamples));
    auto tone = Tone(441, 0.5f);
    const auto& s = *tone->samples();
    for (size_t i : {0u, 1u, 300u, 2204u}) EXPECT_FLOAT_EQ(run[i], s[i] * 0.5f) << i;
    for (size_t i : {0u, 5u, 734u, 1000u}) EXPECT_FLOAT_EQ(run[3 * kFrameSamples + i], s[i] * 0.5f) << i;
    EXPECT_EQ(RecordRun(), run);  // the same frames give the same samples
}

TEST(AudioMixer, VoicesFollowTheirSourceAndEndWithIt) {
    Engine engine;
    auto tone = Tone(441, 0.05f);  // 2205 samples, three frames
    AudioSource* source = MakeSource(tone.get());
    AudioMixer& mixer = AudioMixer::Get();
    mixer.StartRecording();
    source->Play();
    engine.Step(kFrame);
    source->volume = 0.25f;  // changes the voice as it plays
    engine.Step(kFrame);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 2.0 * kFrameSamples / 44100, 1e-6);
    engine.StepFrames(2, kFrame);
    EXPECT_FALSE(source->isPlaying());  // a clip that does not loop ends
    const auto rec = mixer.StopRecording();
    const auto& s = *tone->samples();
    EXPECT_FLOAT_EQ(rec[100], s[100]);
    EXPECT_FLOAT_EQ(rec[kFrameSamples + 100], s[kFrameSamples + 100] * 0.25f);
    EXPECT_EQ(rec[2205], 0.f);

    source->loop = true;
    source->Play();
    engine.StepFrames(10, kFrame);
    EXPECT_TRUE(source->isPlaying());  // 7350 samples of a 2205-sample clip: it wrapped round
    EXPECT_NEAR(source->time(), (10.0 * kFrameSamples - 3 * 2205) / 44100, 1e-6);
    source->mute = true;
    mixer.StartRecording();
    engine.Step(kFrame);
    EXPECT_EQ(*std::max_element(mixer.recording().begin(), mixer.recording().end()), 0.f);
    mixer.StopRecording();

    SceneObject::Destroy(&source->gameObject());
    engine.Step(kFrame);
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(AudioMixer, ABusyMixerCutsTheOldestVoiceAndPitchChangesTheRate) {
    Engine engine;
    auto tone = Tone(441, 1);
    AudioSource* source = MakeSource(tone.get());
    AudioMixer& mixer = AudioMixer::Get();
    std::vector<AudioMixer::VoiceId> ids;
    for (int i = 0; i < AudioMixer::kVoices + 1; ++i) ids.push_back(mixer.Start(tone->samples(), source, 1, false));
    EXPECT_EQ(mixer.activeVoices(), AudioMixer::kVoices);
    EXPECT_FALSE(mixer.Playing(ids[0]));
    EXPECT_TRUE(mixer.Playing(ids[1]));
    EXPECT_TRUE(mixer.Playing(ids.back()));

    source->pitch = 2;
    engine.Step(kFrame);
    EXPECT_DOUBLE_EQ(mixer.Position(ids.back()), 2.0 * kFrameSamples);
    source->SetEnabled(false);  // a disabled source falls silent
    EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(AudioMixer, TheDummyDriverTakesTheMixWhenADeviceIsOpened) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine engine;
    auto tone = Tone(441, 1);
    AudioSource* source = MakeSource(tone.get());
    AudioMixer& mixer = AudioMixer::Get();
    ASSERT_TRUE(mixer.OpenDevice());
    source->Play();
    engine.StepFrames(3, kFrame);
    EXPECT_TRUE(mixer.deviceOpen());
    EXPECT_GT(mixer.Position(1), 0);
    mixer.CloseDevice();
    EXPECT_FALSE(mixer.deviceOpen());
}

TEST(AudioContent, EveryGameSoundHasAPleasantRecipe) {
    Resources::SetRoot(std::string(MUZZLE_CONTENT_DIR) + "/Resources");
    for (const char* name : {"Coin", "Evolve", "FinishTower", "GateEnter", "GunPiece", "Hit", "Select"}) {
        const AudioClip* clip = Resources::Load<AudioClip>(std::string("Audio/") + name);
        ASSERT_TRUE(clip) << name;
        const auto& s = *clip->samples();
        ASSERT_FALSE(s.empty()) << name;
        float peak = 0;
        for (float v : s) {
            ASSERT_TRUE(std::isfinite(v)) << name;
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.1f) << name;                     // audible
        EXPECT_LE(peak, 0.9f) << name;                     // headroom, no clipping
        EXPECT_LT(clip->durationSeconds(), 1.0f) << name;  // short feedback
        EXPECT_LT(std::fabs(s.front()), 0.05f) << name;    // starts and ends without a click
        EXPECT_LT(std::fabs(s.back()), 0.02f) << name;
    }
    Resources::Clear();
}

}  // namespace

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/content/Asset.h"

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
enum class PitchSweep { Linear, Exponential };

// One voice of a recipe: a waveform from `frequency` to `frequencyEnd` Hz (a sweep; 0: no sweep)
// starting `start` seconds in and lasting `duration` seconds, shaped by an attack-decay-sustain-release
// envelope (the release ends with the duration), softened by an optional one-pole low-pass filter.
struct AudioLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 440;
    float frequencyEnd = 0;
    PitchSweep sweep = PitchSweep::Exponential;
    float start = 0;
    float duration = 0.2f;
    float volume = 0.5f;
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;  // level held between decay and release, 0..1
    float release = 0.08f;
    float duty = 0.5f;       // square waves: share of the cycle that is high
    float vibratoRate = 0;   // Hz
    float vibratoDepth = 0;  // semitones
    float lowpass = 0;       // cutoff in Hz; 0: none
    uint32_t seed = 1;       // noise
};

// A sound made from a recipe in content, synthesized when first played (mono floats at the mixer rate):
//   {"type": "AudioClip", "volume": 0.8, "layers": [
//      {"wave": "Sine", "frequency": 880, "frequencyEnd": 1320, "duration": 0.15, "release": 0.1}]}
// The layers are mixed; the clip lasts until the last layer ends (or `length` seconds when set).
class AudioClip : public Asset {
public:
    static constexpr int kSampleRate = 44100;

    float volume = 1;
    float length = 0;
    std::vector<AudioLayer> layers;

    // A scene loads every sound it may play; most are not needed for a long time.
    void OnLoaded() override { pending_ = true; }
    // Renders the recipe; call after building a clip in code.
    void Synthesize();
    int sampleCount() const { return samples() ? static_cast<int>(samples_->size()) : 0; }
    float durationSeconds() const { return static_cast<float>(sampleCount()) / kSampleRate; }
    // Shared with the voices that play it, so a clip unloaded mid-play stays valid until they end.
    const std::shared_ptr<const std::vector<float>>& samples() const;
    // Clip from samples made elsewhere (tests, tools).
    void SetSamples(std::vector<float> samples);

private:
    std::vector<float> Render() const;
    void RenderSamples() const;  // renders the recipe into `samples_`

    mutable std::shared_ptr<const std::vector<float>> samples_;
    mutable bool pending_ = false;  // loaded, not rendered yet
};

// Renders one layer into `out` (added to what is there), at the mixer rate.
void RenderLayer(const AudioLayer& layer, std::vector<float>& out);

}  // namespace engine

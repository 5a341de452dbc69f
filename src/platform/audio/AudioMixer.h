#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Subsystem.h"

namespace engine {

class AudioSource;

// Mixes the playing sounds into one mono stream at the end of each frame, on the main thread.
//
// With a device open (OpenDevice: SDL audio, the dummy driver when SDL_AUDIODRIVER=dummy; Web Audio in a
// page) it keeps about `latencySeconds` of sound queued ahead of the device. Without one it runs offline: each frame
// it mixes exactly the frame's share of samples (unscaled frame time), so the same frames give the same
// samples, and it can record them. Voices follow their source's volume, pitch, loop and mute as they
// play, and stop when the source goes away.
class AudioMixer : public Subsystem {
public:
    static constexpr int kVoices = 32;
    static constexpr int kSampleRate = 44100;
    using VoiceId = uint32_t;

    static AudioMixer& Get();
    ~AudioMixer() override;

    bool OpenDevice();
    void CloseDevice();
    bool deviceOpen() const { return device_ != 0; }
    // Silences the device at once (what is queued waits) while the game is off screen.
    void SetPaused(bool paused);

    // Starts a voice; when all are busy the oldest is cut off. `volume` multiplies the source's.
    VoiceId Start(const std::shared_ptr<const std::vector<float>>& samples, AudioSource* source, float volume,
                  bool followsSourceLoop);
    void Stop(VoiceId id);
    void StopAllOf(const AudioSource* source);
    bool Playing(VoiceId id) const;
    double Position(VoiceId id) const;  // samples into the clip
    int activeVoices() const;

    float masterVolume = 1;
    float latencySeconds = 0.05f;

    // Mixes `frames` samples into `out` (overwritten) and moves the voices on.
    void Mix(float* out, int frames);
    void StartRecording();
    std::vector<float> StopRecording();
    const std::vector<float>& recording() const { return recorded_; }

    void OnEndFrame() override;

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const std::vector<float>> samples;
        Ref<AudioSource> source;
        bool hadSource = false;
        float volume = 1;
        bool followsLoop = false;
        double position = 0;
    };
    // Adds the voices into `out` and moves them on; with `out` null they only move on.
    bool MixVoices(float* out, int frames);  // true if any voice was mixed in
    void MixAtOwnRate(Voice& v, const std::vector<float>& s, float gain, bool loop, float* out, int frames);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // The device half, one source file per platform (SDL's audio queue, the page's Web Audio).
    int QueuedSamples() const;  // mixed samples the device has not played yet
    void Queue(const float* samples, int count);

    std::array<Voice, kVoices> voices_{};
    VoiceId lastId_ = 0;
    std::vector<float> scratch_;
    double carry_ = 0;
    uint32_t device_ = 0;
    bool recording_ = false;
    std::vector<float> recorded_;
};

}  // namespace engine

/*
 * Plays clips through the mixer on behalf of an object. The source remembers one voice, the one
 * Play started, while the mixer reads volume, pitch, loop and mute from the source as it mixes.
 * One-shots run beside that voice, and disabling the source ends them all.
 */
#include "platform/audio/AudioSource.h"

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace engine {

ENGINE_COMPONENT(AudioSource, "AudioSource") {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    AudioMixer& mixer = AudioMixer::Get();
    mixer.Stop(voice_);
    // Cleared before the early return, so a source without a playable clip does not keep the old
    // id.
    voice_ = 0;
    if (!clip || !clip->samples() || clip->sampleCount() == 0) return;
    // The volume is 1 because the mixer already multiplies by the source's own.
    voice_ = mixer.Start(clip->samples(), this, 1, true);
}

void AudioSource::Stop() {
    if (!voice_) return;
    if (auto* mixer = Engine::Exists() ? Engine::Get().FindSystem<AudioMixer>() : nullptr) mixer->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    auto* mixer = Engine::Exists() ? Engine::Get().FindSystem<AudioMixer>() : nullptr;
    // The id stays set when a sound ends by itself, so the mixer has to be asked.
    return voice_ && mixer && mixer->Playing(voice_);
}

float AudioSource::time() const {
    auto* mixer = Engine::Exists() ? Engine::Get().FindSystem<AudioMixer>() : nullptr;
    return voice_ && mixer ? static_cast<float>(mixer->Position(voice_) / AudioClip::kSampleRate) : 0;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || oneShot->sampleCount() == 0) return;
    // The id is not kept, so Stop leaves a one-shot playing. It does not loop even if the source
    // does.
    AudioMixer::Get().Start(oneShot->samples(), this, volumeScale, false);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    if (auto* mixer = Engine::Exists() ? Engine::Get().FindSystem<AudioMixer>() : nullptr) mixer->StopAllOf(this);
    voice_ = 0;
}

}  // namespace engine

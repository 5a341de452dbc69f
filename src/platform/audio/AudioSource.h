#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace engine {

// Plays a clip through the mixer. Play starts the clip from the beginning, cutting off its previous
// play; PlayOneShot plays another sound over it. Disabling or destroying the source stops its sounds.
class AudioSource : public Component {
public:
    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;  // playback rate
    bool loop = false;
    bool playOnAwake = true;  // play the clip whenever the source is enabled
    bool mute = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
    float time() const;  // seconds into the clip of the current play

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioMixer::VoiceId voice_ = 0;
};

}  // namespace engine

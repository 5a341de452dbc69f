/*
 * Implements the mixer's device functions on SDL's push queue: the mixer hands samples over and no
 * audio callback runs. A zero device_ means closed, and opening, pausing and closing test it, so a
 * repeated open or close does nothing.
 */
#include <SDL.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

// The mixer's sound device on desktops and phones: an SDL audio queue.
namespace engine {

bool AudioMixer::OpenDevice() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("No sound device (", SDL_GetError(), "); sound is mixed without output");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to what the device takes
    if (!device_) {
        Log::Warn("Could not open the sound device (", SDL_GetError(), "); sound is mixed without output");
        // SDL counts subsystem starts, so a failed open gives back its own; CloseDevice does the
        // same for a successful one.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; without this call the queue would fill and nothing would play.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioMixer::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioMixer::CloseDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

// With one channel, a float is a sample: 2048 queued bytes are 512 samples.
int AudioMixer::QueuedSamples() const { return static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float)); }

void AudioMixer::Queue(const float* samples, int count) {
    SDL_QueueAudio(device_, samples, static_cast<uint32_t>(count * sizeof(float)));
}

}  // namespace engine

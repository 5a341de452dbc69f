#include <emscripten.h>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

// The mixer's sound device in a page: Web Audio. Each frame's mixed samples become a buffer that is scheduled
// right after the one before, so the sound runs on without gaps while the frames keep up.
// clang-format off
EM_JS(int, muzzle_audio_open, (int sampleRate), {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return 0;
    const audio = { context: new Context({ sampleRate: sampleRate }), next: 0 };
    // A page may only start sound after a gesture; the first touch, click or key resumes it.
    const resume = () => { if (audio.context.state === "suspended" && !audio.paused) audio.context.resume(); };
    for (const type of ["pointerdown", "touchend", "keydown"]) document.addEventListener(type, resume, true);
    Module.muzzleAudio = audio;
    return 1;
});
EM_JS(void, muzzle_audio_close, (), {
    if (Module.muzzleAudio) Module.muzzleAudio.context.close();
    Module.muzzleAudio = null;
});
EM_JS(void, muzzle_audio_pause, (int paused), {
    const audio = Module.muzzleAudio;
    if (!audio) return;
    audio.paused = !!paused;
    if (paused) audio.context.suspend(); else audio.context.resume();
});
EM_JS(int, muzzle_audio_queued, (), {
    const audio = Module.muzzleAudio;
    if (!audio || audio.context.state !== "running") return 0;  // not started yet: what is mixed is dropped
    return Math.max(0, Math.round((audio.next - audio.context.currentTime) * audio.context.sampleRate));
});
EM_JS(void, muzzle_audio_queue, (const float* samples, int count), {
    const audio = Module.muzzleAudio;
    if (!audio || audio.context.state !== "running") return;
    const context = audio.context;
    const buffer = context.createBuffer(1, count, context.sampleRate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    const node = context.createBufferSource();
    node.buffer = buffer;
    node.connect(context.destination);
    audio.next = Math.max(audio.next, context.currentTime);
    node.start(audio.next);
    audio.next += count / context.sampleRate;
});
// clang-format on

namespace engine {

bool AudioMixer::OpenDevice() {
    if (device_) return true;
    if (!muzzle_audio_open(kSampleRate)) {
        Log::Warn("No Web Audio in this browser; sound is mixed without output");
        return false;
    }
    device_ = 1;
    return true;
}

void AudioMixer::SetPaused(bool paused) {
    if (device_) muzzle_audio_pause(paused ? 1 : 0);
}

void AudioMixer::CloseDevice() {
    if (!device_) return;
    muzzle_audio_close();
    device_ = 0;
}

int AudioMixer::QueuedSamples() const { return muzzle_audio_queued(); }

void AudioMixer::Queue(const float* samples, int count) { muzzle_audio_queue(samples, count); }

}  // namespace engine

/*
 * Keeps a fixed set of voices and mixes them at the end of each frame. Start fills a slot and
 * returns its id; OnEndFrame works out how many samples are due, and MixVoices adds up the voices
 * and moves them on. Id 0 marks a free slot, and a voice is ended by resetting its slot, so an id
 * kept after that finds nothing.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

AudioMixer& AudioMixer::Get() { return Engine::Get().System<AudioMixer>(); }

AudioMixer::~AudioMixer() { CloseDevice(); }

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    // Free slots have id 0, so without this check a lookup of 0 would return one of them.
    if (!id) return nullptr;
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const { return const_cast<AudioMixer*>(this)->Find(id); }

AudioMixer::VoiceId AudioMixer::Start(const std::shared_ptr<const std::vector<float>>& samples, AudioSource* source,
                                      float volume, bool followsSourceLoop) {
    if (!samples || samples->empty()) return 0;
    Voice* slot = nullptr;
    for (Voice& v : voices_)
        if (!v.id) {
            slot = &v;
            break;
        }
    if (!slot)  // every voice busy: the oldest gives way
        slot = &*std::min_element(voices_.begin(), voices_.end(), [](auto& a, auto& b) { return a.id < b.id; });
    *slot = Voice{};
    slot->id = ++lastId_;
    slot->samples = samples;
    slot->source = source;
    // Tells a voice started without a source from one whose source has since been destroyed; both
    // have a null source when mixed.
    slot->hadSource = source != nullptr;
    slot->volume = volume;
    slot->followsLoop = followsSourceLoop;
    return slot->id;
}

void AudioMixer::Stop(VoiceId id) {
    if (Voice* v = Find(id)) *v = Voice{};
}

void AudioMixer::StopAllOf(const AudioSource* source) {
    for (Voice& v : voices_)
        if (v.id && v.source.Raw() == source) v = Voice{};
}

bool AudioMixer::Playing(VoiceId id) const { return Find(id) != nullptr; }

double AudioMixer::Position(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->position : 0;
}

int AudioMixer::activeVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](auto& v) { return v.id != 0; }));
}

// At the clip's own rate from a whole sample the interpolation gives the samples themselves: the same sums as
// the general loop, without its per-sample arithmetic (most of what is playing: music and unpitched effects).
void AudioMixer::MixAtOwnRate(Voice& v, const std::vector<float>& s, float gain, bool loop, float* out, int frames) {
    size_t index = static_cast<size_t>(v.position);
    for (int i = 0; i < frames;) {
        // Copies in runs up to the end of the clip or of the frame. A looping clip of 10 samples
        // at position 8 fills 25 frames with runs of 2, 10, 10 and 3, and stops at position 3.
        const size_t run = std::min(static_cast<size_t>(frames - i), s.size() - index);
        if (out)
            for (size_t k = 0; k < run; ++k) out[i + k] += s[index + k] * gain;
        i += static_cast<int>(run);
        index += run;
        // Past this line the clip has ended. Wrapping or freeing the voice at once keeps the
        // stored position below the clip's size, which the next call relies on.
        if (index < s.size()) continue;
        if (!loop) {
            v = Voice{};
            return;
        }
        index = 0;
    }
    v.position = static_cast<double>(index);
}

void AudioMixer::Mix(float* out, int frames) {
    // MixVoices adds to what is in the buffer, so it must start at zero.
    std::fill(out, out + frames, 0.f);
    if (MixVoices(out, frames))  // silence needs no clamping
        for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

bool AudioMixer::MixVoices(float* out, int frames) {
    bool mixed = false;
    for (Voice& v : voices_) {
        if (!v.id) continue;
        const AudioSource* src = v.source.get();
        if (v.hadSource && !src) {  // its source was destroyed
            v = Voice{};
            continue;
        }
        // Read anew on each mix, so changes are heard while the sound plays. A muted voice still
        // moves on and ends on time.
        const float gain = v.volume * masterVolume * (src ? (src->mute ? 0.f : src->volume) : 1.f);
        // A negative pitch counts as 0, which holds the voice where it is.
        const double rate = src ? std::max(0.f, src->pitch) : 1.0;
        const bool loop = v.followsLoop && src && src->loop;
        const std::vector<float>& s = *v.samples;
        mixed = true;
        // After a change of pitch the position may lie between two samples; such a voice stays in
        // the general loop even at rate 1.
        if (rate == 1.0 && !s.empty() && v.position == std::floor(v.position)) {
            MixAtOwnRate(v, s, gain, loop, out, frames);
            continue;
        }
        const double size = static_cast<double>(s.size());
        for (int i = 0; i < frames; ++i) {
            const size_t index = static_cast<size_t>(v.position);
            const double frac = v.position - static_cast<double>(index);
            const float a = s[index];
            // The last sample blends into the first one when looping, otherwise into silence.
            // Position 2.25 takes three quarters of sample 2 and one quarter of sample 3.
            const float b = index + 1 < s.size() ? s[index + 1] : (loop ? s[0] : 0.f);
            if (out) out[i] += static_cast<float>(a + (b - a) * frac) * gain;
            v.position += rate;
            if (v.position >= size) {
                if (!loop) {
                    v = Voice{};
                    break;
                }
                // Keeps the overshoot, so the loop stays in time: with 100 samples, 99.5 + 1.5 =
                // 101 goes on at 1.
                v.position = std::fmod(v.position, size);
            }
        }
    }
    return mixed;
}

void AudioMixer::StartRecording() {
    recorded_.clear();
    recording_ = true;
}

std::vector<float> AudioMixer::StopRecording() {
    recording_ = false;
    return std::move(recorded_);
}

void AudioMixer::OnEndFrame() {
    int frames;
    if (device_) {
        // Tops the queue up to the wanted latency: 0.05 s is 2205 samples, so with 1500 queued 705
        // are mixed. With enough queued the result is zero or less and nothing is mixed.
        frames = static_cast<int>(latencySeconds * kSampleRate) - QueuedSamples();
    } else {
        // The fraction is carried over so that no time is lost: at 306.25 samples a frame, three
        // frames mix 306 and the fourth 307.
        const double wanted = Time::unscaledDeltaTime() * static_cast<double>(kSampleRate) + carry_;
        frames = static_cast<int>(std::floor(wanted));
        carry_ = wanted - frames;
    }
    if (frames <= 0) return;
    if (!device_ && !recording_) {  // nobody hears this frame: the voices only move on
        MixVoices(nullptr, frames);
        return;
    }
    if (scratch_.size() < static_cast<size_t>(frames)) scratch_.resize(static_cast<size_t>(frames));
    Mix(scratch_.data(), frames);
    if (device_) Queue(scratch_.data(), frames);
    // The scratch buffer keeps its largest size, so only the first `frames` samples belong to this
    // frame.
    if (recording_) recorded_.insert(recorded_.end(), scratch_.begin(), scratch_.begin() + frames);
}

}  // namespace engine

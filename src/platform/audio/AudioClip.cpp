/*
 * Synthesizes sounds from layered recipes. Render adds the layers one after another into a single
 * buffer and scales the sum by the clip's volume. Loading only marks the clip as pending, and the
 * first call to samples() does the rendering, so that call can be slow. Each new result is a new
 * shared buffer, so holders of the previous one are not disturbed.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/content/Registry.h"

namespace engine {

ENGINE_ENUM(Waveform, {{"Sine", Waveform::Sine},
                       {"Triangle", Waveform::Triangle},
                       {"Square", Waveform::Square},
                       {"Saw", Waveform::Saw},
                       {"Noise", Waveform::Noise}});
ENGINE_ENUM(PitchSweep, {{"Linear", PitchSweep::Linear}, {"Exponential", PitchSweep::Exponential}});
ENGINE_RECORD(AudioLayer, "AudioLayer") {
    t.Field("wave", &AudioLayer::wave)
        .Field("frequency", &AudioLayer::frequency)
        .Field("frequencyEnd", &AudioLayer::frequencyEnd)
        .Field("sweep", &AudioLayer::sweep)
        .Field("start", &AudioLayer::start)
        .Field("duration", &AudioLayer::duration)
        .Field("volume", &AudioLayer::volume)
        .Field("attack", &AudioLayer::attack)
        .Field("decay", &AudioLayer::decay)
        .Field("sustain", &AudioLayer::sustain)
        .Field("release", &AudioLayer::release)
        .Field("duty", &AudioLayer::duty)
        .Field("vibratoRate", &AudioLayer::vibratoRate)
        .Field("vibratoDepth", &AudioLayer::vibratoDepth)
        .Field("lowpass", &AudioLayer::lowpass)
        .Field("seed", &AudioLayer::seed);
}
ENGINE_ASSET(AudioClip, "AudioClip") {
    t.Field("volume", &AudioClip::volume).Field("length", &AudioClip::length).Field("layers", &AudioClip::layers);
}

namespace {
constexpr double kTau = 6.283185307179586;

// Smooths the jump of a square or saw wave over one sample each side (band-limited step).
double PolyBlep(double phase, double step) {
    // Just after the wrap the result rises from -1 to 0, just before it from 0 to 1. With step
    // 0.1, phase 0.05 gives -0.25 and phase 0.95 gives 0.25. Phase stays in [0, 1), so a step of 0
    // takes neither branch and never divides.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        const double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

struct Envelope {
    double attack, decay, sustain, release, duration;
    Envelope(const AudioLayer& l) : sustain(std::clamp(l.sustain, 0.f, 1.f)), duration(std::max(l.duration, 0.f)) {
        attack = std::max(l.attack, 0.f);
        decay = std::max(l.decay, 0.f);
        release = std::max(l.release, 0.f);
        const double parts = attack + decay + release;
        // Attack 0.1, decay 0.1 and release 0.2 in a note of 0.2 s are halved to 0.05, 0.05 and
        // 0.1, which leaves no time at the sustain level.
        if (parts > duration && parts > 0) {  // squeeze the stages into a short note
            const double k = duration / parts;
            attack *= k, decay *= k, release *= k;
        }
    }
    double At(double t) const {
        double level;
        // A stage of zero length is never entered, so neither division can be by zero.
        if (t < attack) level = t / attack;
        else if (t < attack + decay) level = 1 - (1 - sustain) * (t - attack) / decay;
        else level = sustain;
        // The release scales the level down to 0 at the end of the note. The constructor made the
        // stages fit, so it starts no earlier than the decay ends.
        const double releaseStart = duration - release;
        if (t > releaseStart && release > 0) level *= std::max(0.0, (duration - t) / release);
        return level;
    }
};
}  // namespace

void RenderLayer(const AudioLayer& layer, std::vector<float>& out) {
    const double rate = AudioClip::kSampleRate;
    const int first = static_cast<int>(std::lround(std::max(layer.start, 0.f) * rate));
    const int count = static_cast<int>(std::lround(std::max(layer.duration, 0.f) * rate));
    if (count <= 0) return;
    // Grows the buffer but never shrinks it, as other layers may reach further. A start of 0.1 s
    // and a duration of 0.2 s need 4410 + 8820 = 13230 samples.
    if (out.size() < static_cast<size_t>(first + count)) out.resize(static_cast<size_t>(first + count), 0.f);

    const Envelope env(layer);
    const double f0 = std::max(layer.frequency, 0.f);
    const double f1 = layer.frequencyEnd > 0 ? layer.frequencyEnd : f0;
    // The exponential sweep uses the ratio f1 / f0, so both ends must be above zero; otherwise the
    // sweep is linear. Halfway from 440 to 880 Hz it is at about 622 Hz, the linear one at 660.
    const bool exponential = layer.sweep == PitchSweep::Exponential && f0 > 0 && f1 > 0;
    const double duty = std::clamp(layer.duty, 0.05f, 0.95f);
    // Share of the way the filter moves towards the input per sample: about 0.133 for a 1000 Hz
    // cutoff. With 1 the output equals the input, so no filter is applied.
    const double alpha = layer.lowpass > 0 ? 1 - std::exp(-kTau * layer.lowpass / rate) : 1;
    // The xorshift below would stay at 0 forever if it started there.
    uint32_t noise = layer.seed ? layer.seed : 1;
    double phase = 0, held = 0, filtered = 0;

    for (int i = 0; i < count; ++i) {
        const double t = i / rate;
        const double progress = layer.duration > 0 ? t / layer.duration : 0;
        double f = exponential ? f0 * std::pow(f1 / f0, progress) : f0 + (f1 - f0) * progress;
        if (layer.vibratoDepth != 0 && layer.vibratoRate > 0)
            f *= std::exp2(layer.vibratoDepth / 12.0 * std::sin(kTau * layer.vibratoRate * t));
        // Half a cycle per sample is the most the rate can carry, 22050 Hz here. The cap also
        // keeps PolyBlep's two ranges from overlapping.
        const double step = std::min(f / rate, 0.5);

        double v = 0;
        switch (layer.wave) {
            case Waveform::Sine: v = std::sin(kTau * phase); break;
            case Waveform::Triangle: v = 4 * std::fabs(phase - 0.5) - 1; break;
            case Waveform::Saw: v = 2 * phase - 1 - PolyBlep(phase, step); break;
            case Waveform::Square: {
                v = phase < duty ? 1 : -1;
                // The wave jumps up at phase 0 and down at duty. The second correction shifts the
                // phase so that the falling edge lies at 0, and has the opposite sign.
                v += PolyBlep(phase, step);
                double shifted = phase - duty;
                if (shifted < 0) shifted += 1;
                v -= PolyBlep(shifted, step);
                break;
            }
            case Waveform::Noise: {
                // A new random value every cycle of the frequency (every sample without one).
                if (f <= 0 || phase + step >= 1 || i == 0) {
                    // The division maps the 32-bit value onto -1 to 1.
                    noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
                    held = static_cast<double>(noise) / 2147483647.5 - 1;
                }
                v = held;
                break;
            }
        }
        phase += step;
        if (phase >= 1) phase -= std::floor(phase);
        filtered += alpha * (v - filtered);
        out[static_cast<size_t>(first + i)] += static_cast<float>(filtered * env.At(t) * layer.volume);
    }
}

std::vector<float> AudioClip::Render() const {
    std::vector<float> out;
    if (length > 0) out.assign(static_cast<size_t>(std::lround(length * kSampleRate)), 0.f);
    for (const AudioLayer& layer : layers) RenderLayer(layer, out);
    // Layers may have grown the buffer past the set length; the tail is cut here. Without a length
    // the buffer ends with the layer that reaches furthest.
    if (length > 0) out.resize(static_cast<size_t>(std::lround(length * kSampleRate)), 0.f);
    for (float& s : out) s *= volume;
    return out;
}

void AudioClip::Synthesize() { RenderSamples(); }

const std::shared_ptr<const std::vector<float>>& AudioClip::samples() const {
    if (pending_) RenderSamples();
    return samples_;
}

void AudioClip::RenderSamples() const {
    pending_ = false;
    samples_ = std::make_shared<const std::vector<float>>(Render());
}

void AudioClip::SetSamples(std::vector<float> samples) {
    // Clears the mark so that a later samples() does not replace these with the rendered recipe.
    // The clip's volume is not applied to them.
    pending_ = false;
    samples_ = std::make_shared<const std::vector<float>>(std::move(samples));
}

}  // namespace engine

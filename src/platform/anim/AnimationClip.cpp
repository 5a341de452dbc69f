/*
 * Registers clips for loading and does their time arithmetic. Prepare puts the events in time
 * order and fixes the length in use, and the functions below rely on both. State time arrives
 * unwrapped: WrapClipTime folds it into the clip for sampling, while FireClipEvents takes an
 * interval of it and splits that into passes over the clip. Both need the same wrap mode, or
 * events would not match the pose shown.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/content/EventList.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace engine {

ENGINE_ENUM(WrapMode, {{"Default", WrapMode::Default},
                       {"Once", WrapMode::Once},
                       {"Loop", WrapMode::Loop},
                       {"PingPong", WrapMode::PingPong},
                       {"ClampForever", WrapMode::ClampForever}});
ENGINE_ENUM(AnimatedProperty, {{"LocalPosition", AnimatedProperty::LocalPosition},
                               {"LocalRotation", AnimatedProperty::LocalRotation},
                               {"LocalScale", AnimatedProperty::LocalScale},
                               {"Active", AnimatedProperty::Active},
                               {"BlendShape", AnimatedProperty::BlendShape},
                               {"MaterialColor", AnimatedProperty::MaterialColor}});

ENGINE_RECORD(AnimationTrack, "AnimationTrack") {
    t.Field("path", &AnimationTrack::path)
        .Field("property", &AnimationTrack::property)
        .Field("index", &AnimationTrack::index)
        .Field("shape", &AnimationTrack::shape)
        .Field("x", &AnimationTrack::x)
        .Field("y", &AnimationTrack::y)
        .Field("z", &AnimationTrack::z)
        .Field("w", &AnimationTrack::w);
}
ENGINE_RECORD(AnimationEvent, "AnimationEvent") {
    t.Field("time", &AnimationEvent::time)
        .Field("function", &AnimationEvent::function)
        .Field("arg", &AnimationEvent::arg);
}
ENGINE_ASSET(AnimationClip, "AnimationClip") {
    t.Field("name", &AnimationClip::stateName)
        .Field("length", &AnimationClip::length)
        .Field("wrapMode", &AnimationClip::wrapMode)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

void AnimationClip::Prepare() {
    // Stable, so events at the same time keep their authored order; FireBetween walks the list as
    // it stands and relies on this sort.
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    float last = 0;
    for (const AnimationTrack& track : tracks)
        for (const AnimationCurve* c : {&track.x, &track.y, &track.z, &track.w})
            last = std::max(last, c->LastKeyTime());
    for (const AnimationEvent& e : events) last = std::max(last, e.time);
    // A given length wins even over later keys and events: with length 0.5 an event at 0.6 is
    // never reached, while length 0 stretches the clip to take it in.
    length_ = length > 0 ? length : last;
}

std::string AnimationClip::StateName() const {
    if (!stateName.empty()) return stateName;
    const std::string& full = resourceName().empty() ? name() : resourceName();
    const size_t slash = full.find_last_of('/');
    return slash == std::string::npos ? full : full.substr(slash + 1);
}

namespace {
// std::fmod(time, period) without its library call on the common path. For time >= 0 the remainder
// time - k * period is representable, so one fused multiply-add gives it exactly once k is right.
double Remainder(double time, double period) {
    // Negative, NaN and infinite times and a period of zero or less fail this test. The bound also
    // keeps the quotient small enough that truncation misses by at most one.
    if (!(time >= 0 && time < 0x1p50 * period)) return std::fmod(time, period);
    if (time < period) return time;
    double k = std::trunc(time / period);
    double r = std::fma(-k, period, time);
    // The division rounds, so a time just under a multiple of the period can give a k one too high
    // and a negative r; stepping k back corrects it.
    if (r < 0) r = std::fma(-(k - 1), period, time);
    else if (r >= period) r = std::fma(-(k + 1), period, time);
    return r;
}
}  // namespace

float WrapClipTime(double time, float length, WrapMode mode) {
    if (length <= 0) return 0;
    const double L = length;
    switch (mode) {
        case WrapMode::Loop: {
            double t = Remainder(time, L);
            // The remainder keeps the sign of the time: -0.25 on a clip of length 1 stays -0.25
            // and is moved up to 0.75 here.
            if (t < 0) t += L;
            return static_cast<float>(t);
        }
        case WrapMode::PingPong: {
            double t = Remainder(time, 2 * L);
            if (t < 0) t += 2 * L;
            // The second half of the double period runs back: length 2 and time 3 give 4 - 3 = 1.
            return static_cast<float>(t <= L ? t : 2 * L - t);
        }
        default: return static_cast<float>(std::clamp(time, 0.0, L));
    }
}

namespace {

void Fire(const AnimationEvent& e, SceneObject& receiver) {
    if (!CallMethod(receiver, "", e.function, e.arg.value))
        Log::Warn("Animation event '", e.function, "' on '", receiver.name(), "' has no receiver");
}

// Events whose time lies between lo and hi, taking each end only when asked, in playhead order.
void FireBetween(const AnimationClip& clip, double lo, double hi, bool takeLo, bool takeHi, bool backwards,
                 SceneObject& receiver) {
    auto inside = [&](float t) { return (t > lo || (takeLo && t == lo)) && (t < hi || (takeHi && t == hi)); };
    const auto& events = clip.events;
    if (!backwards) {
        for (const AnimationEvent& e : events)
            if (inside(e.time)) Fire(e, receiver);
    } else {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (inside(it->time)) Fire(*it, receiver);
    }
}

}  // namespace

void FireClipEvents(const AnimationClip& clip, WrapMode mode, double from, double to, bool includeFrom,
                    SceneObject& receiver) {
    if (clip.events.empty()) return;
    const double L = clip.Length();
    const bool loops = mode == WrapMode::Loop || mode == WrapMode::PingPong;
    if (to < from) {  // playing backwards: a mirror of the forward case, clamped to the clip
        const double hi = std::clamp(from, 0.0, L), lo = std::clamp(to, 0.0, L);
        FireBetween(clip, lo, hi, true, includeFrom, true, receiver);
        return;
    }
    if (!loops || L <= 0) {
        // Past the end both ends clamp to L, so an event there does not repeat: with L = 1 the
        // step 0.9 to 1.1 covers (0.9, 1], and 1.1 to 1.2 shrinks to nothing.
        const double lo = std::clamp(from, 0.0, std::max(L, 0.0)), hi = std::clamp(to, 0.0, std::max(L, 0.0));
        if (hi > lo || includeFrom) FireBetween(clip, lo, hi, includeFrom, true, false, receiver);
        return;
    }
    // Looping: walk the passes over the clip that the interval covers.
    const long long first = static_cast<long long>(std::floor(from / L));
    const long long last = static_cast<long long>(std::floor(to / L));
    for (long long k = first; k <= last; ++k) {
        const double u0 = std::max(from, k * L), u1 = std::min(to, (k + 1) * L);
        if (u1 < u0) continue;
        const double l0 = u0 - k * L, l1 = u1 - k * L;
        // A later pass of a loop takes its own start, since the playhead jumps from L to 0: with L
        // = 1, 0.8 to 1.3 covers (0.8, 1] and then [0, 0.3]. Ping-pong passes meet at the turn,
        // which the pass before has taken as its end.
        const bool start = k == first ? includeFrom : mode == WrapMode::Loop;
        if (mode == WrapMode::PingPong && (k & 1)) {
            FireBetween(clip, L - l1, L - l0, true, start && k == first, true, receiver);
        } else {
            // Without this a step of no width, such as one with zero delta time, would fire an
            // event at that time again.
            if (u1 == u0 && !start) continue;
            FireBetween(clip, l0, l1, start, true, false, receiver);
        }
    }
}

// The integer test comes before the general number test, which integers pass too: 2 is stored as
// int, 2.5 as float. An array or object reports an error and leaves v as it was.
void Codec<AnimationEventArg>::Read(const json& j, AnimationEventArg& v, ReadContext& ctx) {
    if (j.is_null()) v.value = std::monostate{};
    else if (j.is_boolean()) v.value = j.get<bool>();
    else if (j.is_number_integer()) v.value = j.get<int>();
    else if (j.is_number()) v.value = j.get<float>();
    else if (j.is_string()) v.value = j.get<std::string>();
    else ctx.Error(std::string("expected a number, a boolean or a string, found ") + JsonKind(j));
}

void Codec<AnimationEventArg>::Write(const AnimationEventArg& v, json& j, WriteContext&) {
    std::visit(
        [&](auto&& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, std::monostate>) j = nullptr;
            else j = a;
        },
        v.value);
}

}  // namespace engine

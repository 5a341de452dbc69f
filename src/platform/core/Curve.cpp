/*
 * Stores float curves as time-sorted keys and evaluates them with cubic Hermite interpolation
 * between neighbouring keys; colour gradients are blended linearly instead. The factories write
 * tangents that give a straight, flat or eased shape. Curve evaluation relies on the sort, which
 * the key constructor and AddKey both apply. Gradient keys are never sorted here, so they must
 * already be in ascending time.
 */
#include "platform/core/Curve.h"

#include <algorithm>

namespace engine {

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Both keys use the segment's own slope, which makes the cubic a straight line. From (0, 1) to
    // (2, 5) the slope is 2, and time 1 gives 0.5 + 0.5 + 2.5 - 0.5 = 3.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::Sort() {
    // A stable sort keeps keys of equal time in insertion order, so a step made of two such keys
    // keeps its direction.
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void AnimationCurve::AddKey(const Keyframe& key) {
    keys_.push_back(key);
    Sort();
}

void AnimationCurve::SmoothTangents() {
    const size_t n = keys_.size();
    for (size_t i = 0; i < n; ++i) {
        // End keys stand in for their missing neighbour and get a one-sided slope. For (0, 0), (1,
        // 2), (3, 3) the slopes are 2, 1 and 0.5.
        const Keyframe& prev = keys_[i == 0 ? i : i - 1];
        const Keyframe& next = keys_[i + 1 < n ? i + 1 : i];
        const float dt = next.time - prev.time;
        const float slope = dt > 0 ? (next.value - prev.value) / dt : 0;
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    int segment = 0;
    return Evaluate(time, segment);
}

float AnimationCurve::Evaluate(float time, int& segment) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto i = static_cast<size_t>(segment);
    // Index 0 means no remembered pair. A stale index, after a jump or a change of keys, fails
    // this test and falls back to the binary search.
    if (i == 0 || i >= keys_.size() || !(keys_[i - 1].time <= time && time < keys_[i].time)) {
        auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
        i = static_cast<size_t>(it - keys_.begin());
        segment = static_cast<int>(i);
    }
    const Keyframe& b = keys_[i];
    const Keyframe& a = keys_[i - 1];
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float t = (time - a.time) / dt;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

Color Gradient::Evaluate(float time) const {
    Color out = Color::White();
    auto blend = [time](const auto& keys, auto get) {
        if (keys.empty()) return get(decltype(keys.front()){});
        if (time <= keys.front().time) return get(keys.front());
        for (size_t i = 1; i < keys.size(); ++i) {
            if (time <= keys[i].time) {
                const float span = keys[i].time - keys[i - 1].time;
                // With alpha 0 at 0.2 and 1 at 0.6, time 0.3 gives t = 0.25 and so alpha 0.25.
                const float t = span > 0 ? (time - keys[i - 1].time) / span : 1;
                return get(keys[i - 1]) * (1 - t) + get(keys[i]) * t;
            }
        }
        return get(keys.back());
    };
    if (!colorKeys.empty()) {
        out.r = blend(colorKeys, [](const GradientColorKey& k) { return k.color.r; });
        out.g = blend(colorKeys, [](const GradientColorKey& k) { return k.color.g; });
        out.b = blend(colorKeys, [](const GradientColorKey& k) { return k.color.b; });
    }
    if (!alphaKeys.empty()) out.a = blend(alphaKeys, [](const GradientAlphaKey& k) { return k.alpha; });
    return out;
}

}  // namespace engine
